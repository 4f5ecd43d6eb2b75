/*
 * Pins down how a BackgroundObject stands above its baseline, and how its y and its depth offset
 * turn into the integer render depth.
 */
#include "icecream/street/backgrounds/BackgroundObject.h"

#include "harness/TestRuntime.h"

#include <gtest/gtest.h>

namespace brenlow {
namespace {

class BackgroundObjectTest : public testing::Test {
protected:
    TestRuntime run;
    std::shared_ptr<BackgroundObject> prop =
        std::make_shared<BackgroundObject>(Texture::fromBitmap(std::make_shared<Bitmap>(20, 60), 2));
};

TEST_F(BackgroundObjectTest, StandsOnItsBaselineAndTakesItsDepthFromIt) {
    EXPECT_EQ(prop->renderDepth(), 0);

    prop->setPosition(40, 260.5);
    EXPECT_EQ(prop->bounds(), (Rect{40, 230.5, 10, 30}));
    EXPECT_EQ(prop->renderDepth(), 260'500);

    prop->setY(262.9999);
    prop->setX(90);
    prop->setScale(2);
    // Cut off, not rounded: 262.9999 * 1000 is 262999.9. Neither the new x nor the scale enters
    // the depth.
    EXPECT_EQ(prop->renderDepth(), 262'999);
}

TEST_F(BackgroundObjectTest, AnOffsetCountsOnceUntilTheBaselineMovesAndTwiceAfter) {
    prop->setY(260);
    prop->setDepthOffset(25);
    EXPECT_EQ(prop->renderDepth(), 260'025);

    prop->setY(255);
    // (255 + 25) * 1000 + 25: the offset is added to y before the scaling and once more after it.
    EXPECT_EQ(prop->renderDepth(), 280'025);

    prop->setRenderDepth(5);
    EXPECT_EQ(prop->renderDepth(), 55);
}

} // namespace
} // namespace brenlow
