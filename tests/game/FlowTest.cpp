/*
 * Plays the app through a GameDriver fixture that taps, waits and advances time, then checks which
 * screens exist, which tune plays and how the clocks stand. Tests begin either at reachNavBars,
 * where the news has yet to open, or at the menus. Many of them act in the middle of a transition,
 * so the choice between tap, which returns at once, and a call that waits or settles is part of
 * what is tested.
 */
#include "harness/GameDriver.h"
#include "icecream/screens/frame/CashCounterScreen.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "zq/audio/ZqSoundController.h"
#include "zq/display/screenmanager/ZqScreenManager.h"
#include "zq/loading/ZqAssetManager.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;

class Flow : public Test, public GameDriver {
protected:
    // Runs after the test body but before the GameDriver base is destroyed, so errors can still be
    // read here.
    ~Flow() override { EXPECT_THAT(errors, IsEmpty()); }

    /// The first moment at which the nav bars can be reached, before the news has opened.
    void reachNavBars() {
        reachTitle();
        tap("PLAY");
        waitFor("NavScreen");
        advance(300);
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_FALSE(has("NewsScreen"));
    }
    // Finds the playing music by comparing sources, as the controller is not asked for a name.
    // Empty when no loaded sound matches.
    static std::string tune() {
        for (const std::string& name : G::assetManager->getSoundNames())
            if (G::assetManager->getSound(name) == ZqSoundController::inst().music()->soundSource())
                return name;
        return {};
    }
    static bool hasPanel() {
        return ZqScreenManager::inst().getCurrentScreen(GameClocks::GROUP_MENUS) != nullptr;
    }
};

TEST_F(Flow, AQuickStartIsNeitherEndedByTheMorningsShutterNorCoveredByTheNews) {
    reachNavBars();
    startDay();
    EXPECT_TRUE(has("SimulationScreen"));
    EXPECT_FALSE(hasPanel());
    EXPECT_THAT(tune(), StartsWith("ingame_music"));

    finishDay();
    EXPECT_EQ(tune(), "store_music_loop");
    EXPECT_GT(model().primarySimulation()->revenue, 0);
}

TEST_F(Flow, APanelOpenedBeforeTheNewsStays) {
    reachNavBars();
    open(G::LBL_STORE);
    EXPECT_TRUE(has("StoreScreen"));
}

TEST_F(Flow, FastForwardSwitchesTheTuneInStep) {
    reachMenus();
    startDay();
    const std::string normal = tune();
    const double position = ZqSoundController::inst().music()->position();
    tap("forward");
    EXPECT_EQ(tune(), normal + "b");
    // The faster tune has to take over near the old position: from 1000, anything between 960 and
    // 1040 passes.
    EXPECT_NEAR(ZqSoundController::inst().music()->position(), position, 40);
    EXPECT_EQ(GameClocks::scheduler().timescale, 16);
}

TEST_F(Flow, PauseAndFastForwardDoNothingAfterTheLastTick) {
    reachMenus();
    startDay();
    tap("forward");
    // Fast forward ends by itself, and the scale's return to 1 marks the last tick. Without this
    // wait the taps below would hit a running day.
    ASSERT_TRUE(advanceUntil([] { return GameClocks::timeScale == 1; }, 60'000));
    tap("forward");
    tap("pause");
    EXPECT_FALSE(GameClocks::isPaused);
    EXPECT_EQ(GameClocks::timeScale, 1);

    finishDay(false);
    closeAccounts();
    EXPECT_EQ(GameClocks::scheduler().timescale, 1);
    open(G::LBL_STORE);
    EXPECT_TRUE(has("StoreScreen"));
}

TEST_F(Flow, OncePaidTheMenusTakeNoInput) {
    reachMenus();
    open(G::LBL_STAFF);
    // Gathered before START is tapped, so that the loop can aim at the buttons of a panel that is
    // already on its way out.
    const std::vector<Button*> buttons = all<Button>(find<Sprite>("StaffScreen"));
    tap(G::LBL_START);
    for (const Button* button : buttons)
        tapAt(button->stageBounds().center());
    for (const StaffData* staff : model().vars().staff())
        EXPECT_FALSE(staff->purchased);
}

TEST_F(Flow, StartWhileOnePanelHandsOverToAnotherStillBeginsTheDay) {
    reachMenus();
    tap(G::LBL_STORE);
    startDay();
    EXPECT_FALSE(hasPanel());
}

TEST_F(Flow, NothingCanPauseTheDayBeforeItIsInSight) {
    reachMenus();
    tap(G::LBL_START);
    waitFor("tab_0");
    tap("tab_0");
    EXPECT_FALSE(GameClocks::isPaused);

    // The button comes in from above. Once its lower edge is past 1, a tap at 0.5 lands on the
    // strip that shows.
    ASSERT_TRUE(advanceUntil([] { return find("pause").stageBounds().bottom() > 1; }));
    tapAt({centreOf("pause").x, 0.5});
    EXPECT_FALSE(GameClocks::isPaused);

    // The same tap works after settling, which proves that the earlier one was refused for its
    // timing and did not simply miss.
    settle();
    tap("tab_0");
    EXPECT_TRUE(GameClocks::isPaused);
}

TEST_F(Flow, ThereIsOneCashCounterAlsoAfterAPopup) {
    reachMenus();
    PopupScreen::show(Model::kNoStock)->transitionOut();
    settle();
    startDay();
    finishDay();
    closeAccounts();
    EXPECT_THAT(all<CashCounterScreen>(), SizeIs(1));
}

TEST_F(Flow, ASeasonThatCanNeverOpenAgainSaysSoAndOffersANewOne) {
    reachMenus();
    playDay();
    // Leaves exactly 5 in cash: a balance of 120 would spend 115.
    model().spendBalance(model().balance() - 5);
    tap(G::LBL_START);
    settle();
    const auto popups = all<PopupScreen>();
    ASSERT_THAT(popups, SizeIs(1));
    EXPECT_EQ(popups.front()->id(), Model::kNowhereToOpen);

    tap("PopupScreen/CONFIRM");
    waitFor("FrontPageScreen/PLAY");
    // The finished season's save must be gone before the menus are reached again, or it would be
    // resumed.
    EXPECT_EQ(runtime().store(Model::storeName()).get("save"), nullptr);
    reachMenus();
    EXPECT_EQ(model().currentDay(), 0);
    EXPECT_EQ(model().balance(), model().vars().startingBalance);
}

} // namespace
} // namespace brenlow
