// A little of each ordeal; tools/rough runs them for as long as one likes. A round throws at the first fault,
// and the tallies show that the rounds got somewhere.

#include "rough/Kills.h"
#include "rough/RandomTaps.h"
#include "rough/ReplyFuzzer.h"
#include "rough/SaveFuzzer.h"

#include <gtest/gtest.h>

namespace brenlow {
namespace {

auto endure(Ordeal&& ordeal, int rounds) {
    for (int seed = 1; seed <= rounds; ++seed)
        EXPECT_NO_THROW(ordeal.round(seed)) << "on seed " << seed;
    return ordeal.tally;
}

TEST(RoughHandling, RandomTapsAlwaysLeaveAWayOn) {
    auto tally = endure(RandomTaps(), 4);
    EXPECT_GT(tally["days played"], 0);
    EXPECT_GT(tally["touched: SimulationScreen/thumb"], 0);
    EXPECT_GT(tally["touched: OptionsScreen/quit"], 0);
}

TEST(RoughHandling, ADamagedSaveIsKeptAsideOrCanBePlayed) {
    auto tally = endure(SaveFuzzer(), 120);
    EXPECT_GT(tally["saves refused"], 0);
    EXPECT_GT(tally["saves taken through the app"], 0);
}

TEST(RoughHandling, DamagedRepliesDoNoHarm) {
    auto tally = endure(ReplyFuzzer(), 2);
    EXPECT_GT(tally["rows shown"], 0);
    EXPECT_GT(tally["offers to retry"], 0);
}

TEST(RoughHandling, AKillWhileSavingLeavesTheOldSaveOrTheNew) {
    endure(Kills(), 8);
}

} // namespace
} // namespace brenlow
