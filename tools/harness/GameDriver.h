#pragma once

#include "app/Options.h"
#include "harness/TestRuntime.h"
#include "icecream/model/Model.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace brenlow {

class SdlGraphics;

struct GameOptions {
    TestRuntimeOptions runtime;
    /// The smallest screen has the smallest assets, which load quickest.
    ScreenSize screen{480, 320};
    bool inItalian = false;
};

/// The real app on a manual clock, played by taps. It begins on the splash.
///
/// A path such as "milk/plus" names a display object by its own name, after those of any objects that hold
/// it; a screen is named after its class. Whatever finds nothing, or waits in vain, throws.
class GameDriver : public TestRuntime {
public:
    explicit GameDriver(const GameOptions& options = {});
    ~GameDriver() override;

    static Model& model() { return *G::model; }

    // The road through the game. Each returns when the screen that it leads to has settled.

    void reachTitle();
    /// From the splash or the title to the morning's news.
    void reachMenus();
    /// Taps a nav button, by its `G::LBL_` name.
    void open(std::string_view label);
    /// Tops each item up to what a new game starts with, on the stock panel, holding each tap for `pace`
    /// milliseconds. A test need not wait; a player's finger does, which spreads the taps' sounds apart.
    void restock(double pace = 0);
    /// Taps Start and waits for the shutter to rise.
    void startDay();
    /// Lets the day run out, on fast forward unless told otherwise, until its accounts are shown.
    void finishDay(bool fastForward = true);
    /// Closes the day's accounts: on to the next morning, or to the completion panel.
    void closeAccounts();
    /// All of the last four.
    void playDay();
    /// Lets every animation of the menus end.
    void settle() { advance(1500); }

    // Short cuts that go straight to the model, with money from nowhere.

    /// Rents just these places, the first as the primary, in that weather and with ample stock.
    void planDay(const std::vector<const char*>& places, const char* weather = G::WEATHER_SUN);
    /// Every upgrade, all staff and all promotions.
    void buyEverything(bool withVan = true);

    // Touches go through the stage, so they land on whatever is in front.

    void tap(std::string_view path, int times = 1, double pace = 0);
    void tapAt(Point point) { holdAt(point, 0); }
    void hold(std::string_view path, double milliseconds) { holdAt(centreOf(path), milliseconds); }
    void holdAt(Point point, double milliseconds);
    void drag(Point from, Point to);

    // Looking.

    static bool has(std::string_view path) { return search(mainStage(), path) != nullptr; }
    template <class T = DisplayObject>
    static T& find(std::string_view path) {
        return dynamic_cast<T&>(require(path));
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
    static Point centreOf(std::string_view path) { return require(path).stageBounds().center(); }
    static std::string text(std::string_view path) { return find<TextField>(path).text(); }
    static bool isShown(const DisplayObject& object);
    void waitFor(std::string_view path, double milliseconds = 10'000);

    /// Draws a frame, in a window that nobody sees.
    SdlGraphics& draw();
    void savePicture(const std::filesystem::path& file);

private:
    static DisplayObject* search(const Sprite& root, std::string_view path);
    static DisplayObject& require(std::string_view path);

    std::shared_ptr<SdlGraphics> _graphics;
};

} // namespace brenlow
