/*
 * Adds screens to the one screen manager and reads the result as text, each group's layer with its
 * screens from bottom to top. Adding a screen replaces the group's current one unless told
 * otherwise, and the newcomer waits until the old one reports that it is out. A page does so at
 * once, or when the test calls leave if it was made slow.
 */
#include "zq/display/screenmanager/ZqScreenManager.h"
#include "platform/display/Quad.h"
#include "support/StageTest.h"
#include "zq/display/screenmanager/ZqAbstractScreen.h"
#include "zq/display/screenmanager/transitions/ZqColourTransitions.h"

namespace brenlow {
namespace {

/// Leaves only when it is told to, if it is slow.
class Page : public ZqAbstractScreen {
public:
    explicit Page(bool isSlow = false) : _isSlow(isSlow) { add<Quad>(200, 100, 0); }

    void transitionOut() override {
        if (!_isSlow)
            leave();
    }
    void update(double passedTime) override { age += passedTime; }
    void leave() { transitionOutComplete(); }

    double age = 0;

private:
    bool _isSlow;
};

class Screens : public StageTest {
protected:
    Screens() { manager.init(stage); }

    std::shared_ptr<Page> add(const ZqScreenOptions& options, bool isSlow = false) {
        auto page = std::make_shared<Page>(isSlow);
        manager.addScreen(page, options);
        return page;
    }
    /// "low: a b; high: c", bottom to top.
    std::string layers() const {
        std::string text;
        for (const auto& layer : manager.display().children()) {
            text += (text.empty() ? "" : "; ") + layer->name() + ":";
            for (const auto& screen : static_cast<Sprite&>(*layer).children())
                text += " " + screen->name();
        }
        return text;
    }

    ZqScreenManager& manager = ZqScreenManager::inst();
};

TEST_F(Screens, StackInGroupsByDepth) {
    manager.addScreenGroup("High", 5);
    manager.addScreenGroup("low", 1);
    add({.group = "HIGH"});
    add({.group = "high", .name = "popup", .replace = false});
    const auto lowest = add({.name = "backdrop"});
    // Depth and not the order of adding sets the layers, group names ignore case, and the unnamed
    // page goes by its class name.
    EXPECT_EQ(layers(), "default: backdrop; low:; high: Page popup");
    EXPECT_EQ(manager.getCurrentScreen("high")->name(), "popup");
    EXPECT_EQ(manager.getScreen("backdrop"), lowest);
    EXPECT_EQ(manager.getCurrentScreen("low"), nullptr);

    manager.update(0.5);
    add({.group = "low", .name = "only", .replaceAll = true});
    manager.update(0.5);
    EXPECT_EQ(layers(), "default:; low: only; high:");
    // The second update no longer reaches the screen that replaceAll took away.
    EXPECT_EQ(lowest->age, 0.5);
    EXPECT_THROW(ZqScreenManager(), std::logic_error);
}

TEST_F(Screens, TheLastReplacementWaitsForTheExitAndThenStandsAlone) {
    add({.name = "book"});
    const auto leaving = add({.name = "page", .replace = false}, true);
    // This screen and the next both wait for the slow page. The later one takes the place, and
    // this one is disposed without being shown.
    const auto overtaken = add({.name = "overtaken"});
    const auto next = add({.name = "next"});
    EXPECT_EQ(layers(), "default: book page");
    leaving->leave();
    EXPECT_EQ(layers(), "default: next");
    EXPECT_TRUE(next->isReady());
    EXPECT_TRUE(leaving->isDisposed() && overtaken->isDisposed());
}

TEST_F(Screens, AReplacementStacksOnceTheCurrentScreenIsGoneAndSkipsADisposedOnesExit) {
    add({.name = "counter"});
    manager.removeScreen(*add({.name = "popup", .replace = false}));
    // With the popup gone there is no current screen to replace, so this one stacks on the
    // counter. It is slow to leave, but as it is already disposed the third does not wait for it.
    add({.name = "second"}, true)->dispose();
    EXPECT_EQ(layers(), "default: counter second");
    add({.name = "third"});
    EXPECT_EQ(layers(), "default: third");
}

TEST_F(Screens, ChangeUnderTheCoverOfATransition) {
    const auto cover = [this] {
        // The cover sits in a second layer that is there only during a transition. At other times
        // at(1) would throw.
        return static_cast<Sprite&>(*manager.display().children().at(1)).children().at(0)->alpha();
    };
    const auto first = add({.transition = std::make_shared<ZqTransitionFadeInFromColour>(1)});
    EXPECT_TRUE(first->isReady());
    EXPECT_EQ(cover(), 1);
    advance(1050);
    EXPECT_EQ(layers(), "default: Page");

    const auto second =
        add({.name = "second", .transition = std::make_shared<ZqTransitionCrossFadeColour>(1, 0, 2)});
    advance(2400);
    EXPECT_EQ(cover(), 1);
    EXPECT_FALSE(second->isReady());
    advance(700);
    EXPECT_EQ(layers(), "default: second");
}

} // namespace
} // namespace brenlow
