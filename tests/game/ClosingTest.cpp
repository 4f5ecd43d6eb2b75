#include "harness/GameDriver.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;

/// The app ended as its window or the system ends it, then launched again on the same device.
class Closing : public Test {
protected:
    struct Plan {
        int day = 0;
        double price = 0;
        int milk = 0;
        double cash = 0;
    };

    std::unique_ptr<GameDriver> launch() {
        auto game = std::make_unique<GameDriver>(GameOptions{.runtime = {.dataFolder = _device.path()}});
        game->reachMenus();
        return game;
    }
    static Plan plan() {
        const Model& model = GameDriver::model();
        return {model.currentDay(), model.globalConePrice(), model.stockMilk(), model.balance()};
    }
    /// Raises what the host raises as it ends, then lets the app go as the host does.
    Plan closeAndRelaunch(std::unique_ptr<GameDriver> game) {
        runtime().signalClose.dispatch();
        EXPECT_THAT(game->errors, IsEmpty());
        game.reset();
        const auto again = launch();
        return plan();
    }
    static void changePlan() {
        Model& model = GameDriver::model();
        model.setConePriceAll(model.globalConePrice() + 0.5);
        model.buyStock(G::MILK, 10);
    }

private:
    TemporaryFolder _device;
};

MATCHER_P(IsPlan, expected, "") {
    return arg.day == expected.day && arg.price == expected.price && arg.milk == expected.milk &&
           arg.cash == expected.cash;
}

TEST_F(Closing, BetweenDaysKeepsWhatTheMorningChanged) {
    auto game = launch();
    changePlan();
    const Plan planned = plan();
    EXPECT_THAT(closeAndRelaunch(std::move(game)), IsPlan(planned));
}

TEST_F(Closing, OverTheDaysAccountsKeepsTheClosedDay) {
    auto game = launch();
    game->startDay();
    game->finishDay();
    const double cash = GameDriver::model().balance();
    const Plan after = closeAndRelaunch(std::move(game));
    EXPECT_EQ(after.day, 1);
    EXPECT_EQ(after.cash, cash);
}

TEST_F(Closing, DuringTheDayKeepsTheMorningsSave) {
    auto game = launch();
    game->playDay();
    const Plan morning = plan();
    changePlan();
    game->startDay();
    EXPECT_THAT(closeAndRelaunch(std::move(game)), IsPlan(morning));
}

} // namespace
} // namespace brenlow
