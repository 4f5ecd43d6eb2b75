/*
 * Bakes a one-legged rig and reads the poses back from the rendered pixels. Each test hands a few
 * rig lines to the fixture, which puts them behind an include of the shared skeleton and returns
 * one picture per frame for each bake line. Positions are compared in the drawing's coordinates,
 * and faults by the message thrown.
 */
#include "bake/Rig.h"

#include "bake/Raster.h"
#include "harness/TestRuntime.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A leg drawn with its knee forward, marked with a dot at the knee and a bar for the foot.
constexpr std::string_view kDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1">
  <circle id="knee" cx="-6" cy="8" r="2" fill="#FF0000" data-bone="shin"/>
  <rect id="foot" x="-4" y="-1" width="8" height="2" transform="translate(0 16)" fill="#0000FF" data-bone="foot"/>
</svg>)svg";

// Thigh and shin are each 10 long, since their joints lie 6 across and 8 down from one another, so
// the foot can be at most 20 from the hip. The frame begins at -30, which is why the helpers below
// shift by 30.
constexpr std::string_view kSkeleton = R"(drawing _leg.svg
bone hip    -      0  0
bone thigh  hip    0  0
bone shin   thigh -6  8
bone foot   shin   0 16 upright reaching
frame -30 -30 60 60
)";

class RigTest : public testing::Test {
protected:
    std::vector<Picture> bake(std::string_view lines) {
        _folder.write("_leg.svg", kDrawing);
        _folder.write("_leg.rig", kSkeleton);
        return picturesOfRig(_folder.write("test.rig", concat("include _leg.rig\n", lines)), _library);
    }

    /// The box around the paint, in the drawing's coordinates.
    static std::vector<int> boxOf(const Picture& picture) {
        // The painted area has a margin of one pixel on each side, hence 29 instead of 30 and 2
        // off each size. The foot at rest is found at x 25, 10 wide, and comes back as -4 and 8.
        const PixelRect area = Raster::render(picture, 1).paintedArea();
        return {area.x - 29, area.y - 29, area.width - 2, area.height - 2};
    }

    static Pixel paintAt(const Picture& picture, int x, int y) {
        return Raster::render(picture, 1).at(x + 30, y + 30);
    }

private:
    TemporaryFolder _folder;
    SvgLibrary _library;
};

TEST_F(RigTest, AFootStaysLevelAndPlantedWhileTheHipMovesAndTheKneeGives) {
    // The hip sinks by 4, then rises by 10, and turns by 30 in the middle frame. Each bake line
    // adds three pictures, so the knee's begin at index 3.
    const auto frames = bake(R"(
motion crouch 3
  hip.y  0  4 -10
  hip    0 30   0
bake "a foot" crouch - foot
bake knee     crouch - knee)");

    ASSERT_EQ(frames.size(), 6U);
    EXPECT_EQ(frames[1].key, "a foot0002");
    EXPECT_EQ(boxOf(frames[0]), (std::vector{-4, 15, 8, 2}));
    EXPECT_EQ(boxOf(frames[1]), boxOf(frames[0]));
    // With the hip at 4 and the foot at 16 they are 12 apart. Half of that is 6, so a bone of 10
    // puts the knee 8 to the side, at height 10.
    EXPECT_EQ(paintAt(frames[4], -8, 10), kRed);
    // Out of reach, the leg hangs straight instead of coming apart.
    EXPECT_EQ(boxOf(frames[2]), (std::vector{-4, 9, 8, 2}));
}

TEST_F(RigTest, TracksRepeatEaseFollowAndStartLate) {
    // Two values fill four frames by repeating. With keys at frames 2 and 4, the first value holds
    // until frame 2 and frame 3 lies halfway. Following one frame behind wraps round, so frame 1
    // takes the value of frame 4.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"foot.x 2 4", {2, 4, 2, 4}},
        {"at 2 4\nfoot.x 0 8", {0, 0, 4, 8}},
        {"thigh.x 1 2 3 4\nfollow foot thigh 1", {4, 1, 2, 3}},
        {"foot.x 1 2 3 4\nvary step step\nstart 3", {3, 4, 1, 2}},
    };
    for (const auto& [tracks, expected] : cases) {
        std::vector<int> moves;
        // The foot rests with its left edge at -4, so adding 4 leaves the movement alone.
        for (const Picture& frame : bake(concat("motion step 4\n", tracks, "\nbake step step - foot")))
            moves.push_back(boxOf(frame)[0] + 4);
        EXPECT_EQ(moves, expected) << tracks;
    }
}

TEST_F(RigTest, APaletteMaySwapColoursAndSizeZeroHides) {
    // Colours are matched by position, and both swaps must happen at once: done one after the
    // other, red would turn blue and then red again.
    const auto frames = bake(R"(
motion blink 2
  foot.size 1 0
colours         #FF0000 #0000FF
palette swapped #0000FF #FF0000
bake leg blink swapped knee foot)");

    EXPECT_EQ(paintAt(frames[0], -6, 8), kBlue);
    EXPECT_EQ(paintAt(frames[0], 0, 16), kRed);
    EXPECT_EQ(paintAt(frames[1], 0, 16), Pixel{});
}

TEST_F(RigTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"toe 1", "no bone \"toe\""},
        {"foot.z 1", "no track \".z\""},
        {"foot 1 2 3", "3 values do not fill 4 frames"},
        {"foot 1,5", "\"1,5\" is no number"},
        {"bake a run - foot", "no motion \"run\""},
        {"bone toe hip 0 0 reaching", "two bones above"},
        {"frame 0 0 10", "ends too soon"},
        {"start 1 2", "one word too many"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT([&] { bake(concat("motion step 4\n", line)); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr("test.rig: line 3: "), HasSubstr(message))));
}

} // namespace
} // namespace brenlow
