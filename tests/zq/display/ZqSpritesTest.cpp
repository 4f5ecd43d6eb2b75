/*
 * Steps sprite animations on a clock of the test's own and tells which frame is shown by its
 * width, since the second frame of each animation is one unit wider than the first.
 */
#include "support/StageTest.h"
#include "zq/display/ZqAnimatedSprite.h"
#include "zq/display/ZqTiledImage.h"

namespace brenlow {
namespace {

class ZqSprites : public StageTest {
protected:
    std::shared_ptr<ZqAnimatedSprite> makeFigure() {
        auto figure = std::make_shared<ZqAnimatedSprite>(&gameClock);
        figure->addAnimation("walk", {plain(40, 60), plain(41, 60)}, 1);
        figure->addAnimation("idle", {plain(50, 30), plain(51, 30)}, 1, true, 1);
        return stage.addChild(figure);
    }
    static double shownWidth(const Sprite& figure) { return figure.localBounds().width; }

    AnimationClock gameClock;
};

TEST_F(ZqSprites, ShowsOneAnimationAtATime) {
    const auto figure = makeFigure();
    EXPECT_EQ(shownWidth(*figure), 51);
    // The taller walk counts even while idle is shown.
    EXPECT_EQ(figure->height(), 60);
    figure->playAnimation("walk");
    gameClock.advanceTime(1);
    // An unknown name gives null and leaves the walk on its second frame.
    EXPECT_EQ(figure->playAnimation("fly"), nullptr);
    EXPECT_EQ(shownWidth(*figure), 41);
    figure->playAnimation("walk");
    EXPECT_EQ(shownWidth(*figure), 40);
    EXPECT_EQ(gameClock.size(), 1);
}

TEST_F(ZqSprites, ReplaysAtRandomUntilSomethingElseIsPlayed) {
    const auto figure = makeFigure();
    int plays = 0;
    figure->addEventListener(Event::COMPLETE, *this, [&] { ++plays; });
    random.script({0.5, 0.5});
    figure->playRandomly("idle", 6, 4);
    for (const auto& [seconds, expected] : {std::pair{6.9, 1}, {0.1, 1}, {2.0, 2}}) {
        gameClock.advanceTime(seconds);
        EXPECT_EQ(plays, expected);
    }
    figure->playAnimation("fly");
    // Even an unknown name ends the replaying. The second step gives a replay begun in the first
    // the time to finish and be counted.
    gameClock.advanceTime(20);
    gameClock.advanceTime(20);
    EXPECT_EQ(plays, 2);
}

TEST_F(ZqSprites, DisposingOneFigureLeavesTheOthersMoving) {
    const auto leaving = makeFigure();
    const auto staying = makeFigure();
    leaving->playRandomly("walk");
    leaving->dispose();
    gameClock.advanceTime(1);
    // Idle started at its second frame, 51 wide, and has come round to the first.
    EXPECT_EQ(shownWidth(*staying), 50);
    EXPECT_EQ(gameClock.size(), 1);
}

TEST_F(ZqSprites, TilesReachPastTheWidth) {
    const ZqTiledImage strip(plain(100, 5), 250);
    // Tiles at 0, 100 and 200 already cover 250, and one more is added. An empty texture, with no
    // width to divide by, gives a single tile.
    EXPECT_EQ(strip.numChildren(), 4);
    EXPECT_EQ(strip.children().back()->x(), 300);
    EXPECT_EQ(ZqTiledImage(Texture(), 250).numChildren(), 1);
}

} // namespace
} // namespace brenlow
