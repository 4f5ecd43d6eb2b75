/*
 * Plays whole trading days frame by frame and checks sales, lost customers and stock against
 * expected figures. The fixture's constructor has already started the day when a test body begins,
 * so listeners, prices and stock are changed on a day under way. runUntil then drives the shared
 * clock and the day together, and the tests read the outcome from record().
 */
#include "icecream/simulation/TradingDay.h"

#include "autoplay/Season.h"
#include "icecream/model/RulesFixture.h"

namespace brenlow {
namespace {

/// A customer comes every second, the queue holds two, and a sale takes eleven seconds.
class TradingDayTest : public RulesTest {
protected:
    TradingDayTest() { day.start(); }

    template <class Condition>
    void runUntil(Condition condition) {
        while (!condition() && !day.isOver())
            runFrame(clock, day);
    }

    TradingDay day;
};

TEST_F(TradingDayTest, SellsWhatTimeAllowsAndEverybodyLeavesTheStreet) {
    int walkers = 0;
    std::size_t longestQueue = 0;
    day.primary().signal_onCreateCustomer.add(*this, [&](const auto&) { ++walkers; });
    // The condition samples the queue before each frame and stays false, so only the day's end
    // stops the loop.
    runUntil([&] {
        longestQueue = std::max<std::size_t>(longestQueue, day.primary().queueLength());
        return false;
    });
    EXPECT_EQ(longestQueue, 2);
    EXPECT_EQ(record().conesSold, 4);
    EXPECT_EQ(record().revenue, 16);
    EXPECT_EQ(record().stockUsed, 3 + 7.5 + 3 + 4);
    EXPECT_NEAR(clock.now(), 61'000, 1100);
    for (int id = 0; id < walkers / 2; ++id)
        EXPECT_FALSE(day.primary().getCustomer(id)) << id;
}

TEST_F(TradingDayTest, NobodyBuysFromAStallThatOvercharges) {
    model.setConePrice(0, 8.1);
    runUntil([] { return false; });
    EXPECT_EQ(record().conesSold + record().customersQuit, 0);
}

TEST_F(TradingDayTest, ACustomerTurnedAwayAsItsPatienceEndsIsLostOnce) {
    bool isPaying = false;
    // The payment is scheduled after the second customer's patience, so after a pause it fires first.
    day.primary().signal_venderGiveIce.add(*this, [&] { isPaying = true; });
    runUntil([&] { return isPaying; });
    ASSERT_EQ(day.primary().queueLength(), 2);
    const int lostBefore = record().customersQuit;
    model.useCones(model.stockCones());
    // One jump makes the payment and the patience due in the same update; each of the two
    // customers must count once, so the tally rises by 2, not 3.
    clock.advance(20'000);
    GameClocks::scheduler().update();
    EXPECT_EQ(record().customersQuit, lostBefore + 2);
}

} // namespace
} // namespace brenlow
