#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "support/StageTest.h"

#include <numbers>

namespace brenlow {
namespace {

using DisplayTree = StageTest;

TEST_F(DisplayTree, BoundsAndHitsFollowPivotMirrorAndRotation) {
    const auto group = stage.add<Sprite>();
    group->setPosition(100, 50);
    const auto bar = group->add<Quad>(20, 10, 0);
    bar->setScaleX(-1);
    bar->setWidth(40);
    EXPECT_EQ(bar->stageBounds(), (Rect{60, 50, 40, 10}));
    bar->centerPivotInPlace();
    EXPECT_EQ(bar->stageBounds(), (Rect{60, 50, 40, 10}));

    bar->setRotation(std::numbers::pi / 2);
    EXPECT_NEAR(group->height(), 40, 1e-9);
    EXPECT_EQ(stage.hitTest({80, 70}), bar.get());
    EXPECT_EQ(stage.hitTest({65, 55}), nullptr);
    group->setTouchable(false);
    EXPECT_EQ(stage.hitTest({80, 70}), nullptr);
}

TEST_F(DisplayTree, AScreenMayBeDisposedFromInsideItsOwnCallback) {
    struct Screen : Sprite {
        Screen() {
            add<Button>(ButtonSkins{.up = plain(50, 50)})->onTriggered(*this, [this] {
                removeFromParent(true);
                dispose();
                setName("still in memory");
            });
            runtime().timers().setTimeout(*this, 10, [] { FAIL() << "A timer outlived its screen."; });
        }
    };
    const std::weak_ptr<Screen> screen = stage.add<Screen>();
    tapAt({5, 5});
    EXPECT_EQ(screen.lock()->name(), "still in memory");
    advance(20);
    EXPECT_TRUE(screen.expired());
}

TEST_F(DisplayTree, TouchesBubbleAndStayWithTheirTarget) {
    const auto group = stage.add<Sprite>();
    group->add<Quad>(10, 10, 0)->setName("small");
    std::vector<TouchPhase> phases;
    group->addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [&](TouchEvent& touch) {
        EXPECT_EQ(static_cast<DisplayObject*>(touch.target)->name(), "small");
        phases.push_back(touch.phase);
    });
    stage.hover({5, 5});
    stage.beginTouch(1, {5, 5});
    stage.moveTouch(1, {90, 90});
    stage.endTouch(1, {90, 90});
    stage.hover({90, 90});
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Hover, TouchPhase::Began, TouchPhase::Moved,
                                             TouchPhase::Ended, TouchPhase::HoverEnded));
}

class ButtonTest : public StageTest {
protected:
    ButtonTest() {
        button->onTriggered(*this, [this] { ++triggers; });
    }

    const ButtonSkins skins{plain(20, 20), plain(20, 20), plain(20, 20), plain(20, 20), plain(20, 20)};
    const std::shared_ptr<Button> button = stage.add<Button>(skins);
    int triggers = 0;
};

TEST_F(ButtonTest, ShowsTheSkinOfItsState) {
    stage.hover({5, 5});
    EXPECT_EQ(button->currentSkin(), skins.hover);
    EXPECT_TRUE(stage.wantsHandCursor());
    stage.beginTouch(0, {5, 5});
    EXPECT_EQ(button->currentSkin(), skins.down);
    stage.moveTouch(0, {50, 5});
    EXPECT_EQ(button->currentSkin(), skins.up);
    button->setEnabled(false);
    EXPECT_EQ(button->currentSkin(), skins.disabled);
    EXPECT_FALSE(stage.wantsHandCursor());
    button->setSelected(true);
    EXPECT_EQ(button->currentSkin(), skins.selected);
}

TEST_F(ButtonTest, TriggersOnlyForAWholePressOfOneFinger) {
    const std::vector<std::function<void()>> spoilers{
        [&] {
            stage.endTouch(0, {50, 5});
        },
        [&] { stage.cancelTouches(); },
        [&] { stage.setTouchable(false); },
        [&] { button->setEnabled(false); },
    };
    for (const auto& spoil : spoilers) {
        stage.beginTouch(0, {5, 5});
        spoil();
        stage.endTouch(0, {5, 5});
        stage.setTouchable(true);
        button->setEnabled(true);
    }
    EXPECT_EQ(triggers, 0);

    for (const int finger : {1, 2})
        stage.beginTouch(finger, {5, 5});
    for (const int finger : {1, 2})
        stage.endTouch(finger, {5, 5});
    EXPECT_EQ(triggers, 1);
}

} // namespace
} // namespace brenlow
