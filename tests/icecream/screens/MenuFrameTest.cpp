/*
 * Drives the parts that surround the panels: the nav bar, the popups and the top bar with its
 * shutters and day controls. Tests tap buttons by name and move time on by hand, then look at
 * button states, at the model or at a string that collects signals in the order in which they
 * came. The order in that string matters as much as its content.
 */
#include "icecream/screens/MenusTest.h"
#include "icecream/screens/frame/NavScreen.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/frame/TopBarScreen.h"

namespace brenlow {

namespace {

class MenuFrame : public MenusTest {
protected:
    /// The labels of the nav buttons that pass a test.
    template <class Test>
    std::vector<std::string> navButtons(Test test) {
        std::vector<std::string> labels;
        for (const Button* button : all<Button>(*all<NavScreen>().at(0)))
            if (test(*button))
                labels.push_back(button->name());
        return labels;
    }

    /// A top bar above all else, of which the flow knows nothing. Its reports go into `reports`.
    TopBarScreen& addTopBar() {
        // showMenus() has already put up one top bar. The name lets paths such as "bar/pause"
        // reach this one.
        const auto bar = mainStage().add<TopBarScreen>();
        bar->setName("bar");
        bar->init();
        bar->signalShuttersIn.add(*bar, [this] { reports += "closed "; });
        bar->signalShuttersOut.add(*bar, [this] { reports += "open "; });
        return *bar;
    }

    std::string reports;
};

using testing::ElementsAre;

} // namespace

TEST_F(MenuFrame, TheNavBarsMarkTheOpenPanelAndWithholdReportsOnTheFirstDay) {
    const auto selected = [&] { return navButtons([](const Button& each) { return each.isSelected(); }); };
    const auto disabled = [&] { return navButtons([](const Button& each) { return !each.isEnabled(); }); };
    EXPECT_THAT(selected(), ElementsAre("NEWS"));
    // NEWS is disabled while it is open, whereas OPTIONS below stays enabled when selected.
    EXPECT_THAT(disabled(), ElementsAre("NEWS", "REPORTS"));
    open(G::LBL_OPTIONS);
    EXPECT_THAT(selected(), ElementsAre("OPTIONS"));
    EXPECT_THAT(disabled(), ElementsAre("REPORTS"));

    // Without a place the start is refused, and the refused start leaves no panel marked.
    model().endRentLocation(0);
    tap(G::LBL_START);
    EXPECT_THAT(selected(), ElementsAre());
}

TEST_F(MenuFrame, OnlyTheNewestPopupIsAnsweredAndOnlyOnceItHasFaded) {
    std::string answers;
    // The second popup, with id 1, lies on top. A tap on the one beneath, with id 999, must go
    // unanswered.
    for (const int id : {PopupScreen::kRetryLogin, PopupScreen::kDeleteGame}) {
        const auto popup = PopupScreen::show(id);
        popup->setName(concat("popup", id));
        popup->signal_onConfirm.add(*popup, [&, id](bool yes) { answers += concat(id, yes ? "+" : "-"); });
    }
    tap("popup999/CLOSE");
    advance(200);
    tap("popup1/CONFIRM");
    // The answer is held back while the popup fades, so 200 milliseconds after the tap nothing has
    // been reported.
    advance(200);
    EXPECT_EQ(answers, "");
    settle();
    EXPECT_EQ(answers, "1+");

    // One popup is still up and keeps taps from the nav bar.
    tap(G::LBL_STORE);
    EXPECT_FALSE(find<Button>(G::LBL_STORE).isSelected());
    tap("CLOSE");
    settle();
    EXPECT_EQ(answers, "1+999-");
}

TEST_F(MenuFrame, AFingerThatWasDownBeforeAPopupPressesNothingBeneathIt) {
    // tap() uses finger 0, so the finger that stays down needs another number.
    constexpr int kSecondFinger = 7;
    open(G::LBL_OPTIONS);
    const double cash = model().balance();
    const Point start = centreOf(G::LBL_START);
    mainStage().beginTouch(kSecondFinger, start);
    tap("delete");
    mainStage().endTouch(kSecondFinger, start);
    EXPECT_EQ(model().balance(), cash) << "the day was paid for while its game could still be deleted";
}

TEST_F(MenuFrame, AnOpeningShutterCallsOffTheClosingAndWaitsOutAPause) {
    TopBarScreen& bar = addTopBar();
    bar.animateIn(true);
    // The closing is under way but not finished when the opening starts, and its "closed" must
    // never be reported.
    advance(900);
    bar.animateOut(true);
    advance(500);
    tap("bar/pause");
    settle();
    // While paused, the opening does not finish either; its report comes after the second tap on
    // pause.
    EXPECT_EQ(reports, "");
    tap("bar/pause");
    settle();
    EXPECT_EQ(reports, "open ");
    bar.animateIn(true);
    settle();
    EXPECT_EQ(reports, "open closed ");
}

TEST_F(MenuFrame, TheDayControlsExcludeEachOtherAndAreDeadOnceTheyLeave) {
    TopBarScreen& bar = addTopBar();
    bar.animateOut(true);
    settle();
    tap("bar/pause");
    // During a pause the forward button does nothing, so the scale stays at 1.
    tap("bar/forward");
    EXPECT_EQ(model().timeScale(), 1);
    tap("bar/pause");
    tap("bar/forward");
    EXPECT_EQ(model().timeScale(), Model::kFastTimeScale);
    EXPECT_TRUE(find<Button>("bar/forward").isSelected());
    // Back to normal speed, so that a forward tap which still worked below would show up as a fast
    // scale.
    tap("bar/forward");

    bar.animateIn(true);
    tap("bar/forward");
    tap("bar/pause");
    EXPECT_EQ(model().timeScale(), 1);
    EXPECT_FALSE(model().isPaused());
}

} // namespace brenlow
