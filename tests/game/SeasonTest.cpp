/*
 * Plays a whole season by taps, with a quit and a relaunch partway, and goes on into the first day
 * of the next. Cash and profit noted before the quit are compared with what the second launch
 * loads from the same folder.
 */
#include "harness/GameDriver.h"
#include "icecream/model/data/Money.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;

std::vector<std::string> captions() {
    std::vector<std::string> texts;
    for (const TextField* field : GameDriver::all<TextField>())
        if (GameDriver::isShown(*field))
            texts.push_back(field->text());
    return texts;
}

TEST(Season, IsPlayedByTapsFromTheFirstLaunchToPlayAgain) {
    constexpr int kDaysBeforeQuitting = 33;
    // Declared before both games, so the folder outlives them.
    const TemporaryFolder saves;
    const GameOptions options{.runtime = {.seed = 7, .dataFolder = saves.path()}};

    double cash = 0;
    double profit = 0;
    {
        // The inner scope destroys this game before the next one is launched.
        GameDriver game(options);
        game.reachMenus();
        for (int day = 0; day < kDaysBeforeQuitting; ++day)
            game.playDay();
        game.restock();
        // Read after restocking, so that the morning's purchases must survive the quit too.
        cash = game.model().balance();
        profit = game.model().calculateEBITTotal();
        game.open(G::LBL_OPTIONS);
        game.tap("quit");
        game.reachTitle();
        EXPECT_FALSE(game.has("NavScreen") || game.has("TopBarScreen") || game.has("CashCounterScreen"));
        EXPECT_THAT(game.errors, IsEmpty());
    }

    GameDriver game(options);
    // Used across the restart below, so a new season has to reset this model in place.
    Model& model = game.model();
    game.reachMenus();
    EXPECT_EQ(model.currentDay(), kDaysBeforeQuitting);
    // The save keeps the cash in whole cents, without the hair that sums of cents gather.
    EXPECT_EQ(model.balance(), money::toCent(cash));
    // Allows for the last bits of a floating-point sum, while the cash above must match exactly.
    EXPECT_DOUBLE_EQ(model.calculateEBITTotal(), profit);

    // Plays what is left: a season of 40 days would take 7 more.
    for (int day = kDaysBeforeQuitting; day < model.totalDays(); ++day)
        game.playDay();
    EXPECT_GT(model.calculateEBITTotal(), profit);
    game.tap("CompleteScreen/CLOSE");
    game.settle();
    game.tap("ReportsScreen/continue");
    game.reachTitle();
    EXPECT_THAT(captions(), Contains(StrCaseEq("play again")));

    game.reachMenus();
    EXPECT_EQ(model.currentDay(), 0);
    EXPECT_EQ(model.balance(), model.vars().startingBalance);
    game.playDay();
    EXPECT_EQ(model.currentDay(), 1);
    EXPECT_THAT(game.errors, IsEmpty());
}

} // namespace
} // namespace brenlow
