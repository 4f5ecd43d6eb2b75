/*
 * Opens the report book on the second morning and turns, leaves and reopens it, checking after
 * each step which pages exist. The names from pages() are matched as a whole list, so a page that
 * lingers beside its successor fails a test just as a missing one does. Several tests act while a
 * page or the book is still moving, and the last follows the book from the end of a season into a
 * new game.
 */
#include "harness/GameDriver.h"
#include "icecream/model/data/BuiltInData.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/reports/ReportPage.h"
#include "zq/text/ZqStringUtils.h"

#include <gmock/gmock.h>

namespace brenlow {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReportBook : public testing::Test, public GameDriver {
protected:
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    /// The second morning, when there is first something to report.
    void openBook() {
        reachMenus();
        // Ends the day on the model itself, without playing it on screen; settling then lets the
        // screens catch up.
        model().endDay();
        model().startNewDay();
        settle();
        open(G::LBL_REPORTS);
    }

    static std::vector<std::string> pages() {
        std::vector<std::string> names;
        for (const ReportPage* page : all<ReportPage>())
            names.push_back(page->name());
        return names;
    }
};

} // namespace

TEST_F(ReportBook, TurnsInARingBothWaysEvenWhileAPageEnters) {
    openBook();
    EXPECT_THAT(pages(), ElementsAre("balance"));
    EXPECT_FALSE(has("continue"));

    // Four steps close the ring: balance, daily, monthly, graph and balance again.
    for (const char* page : {"daily", "monthly", "graph", "balance"}) {
        open("next");
        EXPECT_THAT(pages(), ElementsAre(page));
    }
    for (const char* page : {"graph", "monthly", "daily", "balance"}) {
        tap("previous");
        EXPECT_THAT(pages(), ElementsAre(page));
        // Too short a wait for the page to settle, so the next tap arrives during its entry.
        advance(300);
    }
    settle();
    EXPECT_EQ(find("previous").scaleX(), -1);
}

TEST_F(ReportBook, CanBeLeftDuringAnyEntryAndReopensOnTheBalanceSheet) {
    openBook();
    // The group asks a turned page to leave, but the book itself while its first page shows.
    for (const bool turnsPage : {true, false}) {
        // The first round leaves from the graph, one step back from the balance sheet; the second
        // leaves from the page the book opened on.
        if (turnsPage)
            tap("previous");
        advanceFrames();
        tap(G::LBL_STAFF);
        open(G::LBL_NEWS);
        EXPECT_TRUE(has("NewsScreen"));
        EXPECT_FALSE(has("ReportsScreen") || has("StaffScreen"));
        EXPECT_THAT(pages(), IsEmpty());

        // Waits for the screen but does not settle, so the second round starts while the book is
        // still entering.
        tap(G::LBL_REPORTS);
        waitFor("ReportsScreen");
        EXPECT_THAT(pages(), ElementsAre("balance"));
    }
}

TEST_F(ReportBook, AnArrowReleasedDuringTheExitTurnsNothing) {
    constexpr int kOtherFinger = 1;
    openBook();
    open("next");
    const Point arrow = centreOf("next");
    // A second finger holds the arrow while the first one taps the news, so the release comes when
    // the book is already leaving.
    mainStage().beginTouch(kOtherFinger, arrow);
    tap(G::LBL_NEWS);
    mainStage().endTouch(kOtherFinger, arrow);
    settle();

    EXPECT_TRUE(has("NewsScreen"));
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(ReportBook, GoesWhenTheDayStartsAndADoubleTapClosesThatDayOnce) {
    openBook();
    restock();
    open(G::LBL_REPORTS);
    tap("next");
    startDay();
    EXPECT_FALSE(has("ReportsScreen"));
    EXPECT_THAT(pages(), IsEmpty());

    finishDay();
    tap("EndOfDayReportsScreen/close");
    advanceFrames();
    tap("EndOfDayReportsScreen/close");
    waitFor("NewsScreen");
    settle();
    // openBook moved the day from 0 to 1 and this close makes it 2. Had the second tap counted
    // too, it would be 3.
    EXPECT_EQ(model().currentDay(), 2);
    EXPECT_FALSE(has("EndOfDayReportsScreen"));
}

TEST_F(ReportBook, FollowsTheLastDayAndLeadsToANewGame) {
    reachTitle();
    // Shortens the season to a single day: "total_days,30" would become "total_days,1". It has to
    // happen before the menus are reached, as the day is played under these settings.
    model().setVars(
        ZqStringUtils::replaceCharacter(embedded::settingCSV(), "total_days,\\d+", "total_days,1"));
    reachMenus();
    playDay();
    open("CompleteScreen/CLOSE");
    EXPECT_THAT(pages(), ElementsAre("balance"));
    open("previous");

    tap("continue", 2);
    EXPECT_FALSE(model().isComplete);
    reachTitle();
    EXPECT_FALSE(has("ReportsScreen"));
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_THAT(
        all<TextField>(find<Sprite>("PLAY")),
        testing::Contains(testing::Property(&TextField::text, copyText("GENERAL.SPLASH.PLAY_AGAIN"))));

    reachMenus();
    EXPECT_EQ(model().currentDay(), 0);
}

} // namespace brenlow
