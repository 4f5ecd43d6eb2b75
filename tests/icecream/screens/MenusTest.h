#pragma once

#include "harness/TestRuntime.h"
#include "icecream/model/Model.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/NumericStepper.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"

#include <gmock/gmock.h>

namespace brenlow {

/// A new game's first morning, with the news panel up. A path such as "milk/plus" names a display object by
/// its own name, after those of any objects that hold it.
class MenusRun : public TestRuntime {
public:
    explicit MenusRun(const TestRuntimeOptions& options, bool inItalian = false);

    static Model& model() { return *G::model; }
    /// Lets every animation of the menus end.
    void settle() { advance(1500); }
    /// Taps a nav button and waits for its panel.
    void open(std::string_view label);
    void tap(std::string_view path, int times = 1);
    void hold(std::string_view path, double milliseconds);

    static Point centreOf(std::string_view path) { return find<DisplayObject>(path).stageBounds().center(); }
    static std::string text(std::string_view path) { return find<TextField>(path).text(); }
    static bool isShown(const DisplayObject& object);

    /// Throws when there is none.
    template <class T>
    static T& find(std::string_view path) {
        return dynamic_cast<T&>(findBelow(mainStage(), path));
    }

    template <class T>
    static std::vector<T*> all(const Sprite& root = mainStage()) {
        std::vector<T*> found;
        for (const auto& child : root.children()) {
            if (auto* match = dynamic_cast<T*>(child.get()))
                found.push_back(match);
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
                std::ranges::copy(all<T>(*sprite), std::back_inserter(found));
        }
        return found;
    }

private:
    static DisplayObject& findBelow(const Sprite& root, std::string_view path);
};

class MenusTest : public testing::Test, public MenusRun {
protected:
    explicit MenusTest(bool inItalian = false) : MenusRun({}, inItalian) {}
};

} // namespace brenlow
