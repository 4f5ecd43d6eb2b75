#pragma once

#include "zq/display/screenmanager/ZqIScreen.h"

namespace brenlow {

/// One layer of screens, the newest in front.
class ZqScreenGroup : public Owner {
public:
    using ScreenPointer = std::shared_ptr<ZqIScreen>;

    ZqScreenGroup(std::string_view name, int depth);

    /// A replacing record waits for the current screen's exit and then has the group to itself. Any other,
    /// or one that finds no current screen, is shown at once in front of the rest.
    void addScreen(std::shared_ptr<ZqScreenObject> record);
    /// Does nothing for a screen that is not in the group.
    void removeScreen(ZqIScreen& screen, bool animateOut);
    void removeAllScreens(bool animateOut);
    void update(double passedTime = 0);
    void dispose() { removeAllScreens(false); }

    ScreenPointer getScreen(std::string_view name) const;
    /// The newest screen, or null.
    ScreenPointer getCurrentScreen() const { return _screens.empty() ? nullptr : _screens.back(); }
    /// The screen that was shown last, or null once that has been removed.
    const ScreenPointer& currentScreen() const { return _currentScreen; }

    const std::string& name() const { return _display->name(); }
    int depth() const { return _depth; }
    const std::shared_ptr<Sprite>& display() const { return _display; }

private:
    bool holds(const ZqIScreen& screen) const;
    void show(const ScreenPointer& screen);
    void playExit(ZqIScreen& screen);
    void destroy(ZqIScreen& screen);
    void onEntered(ZqScreenEvent& event);
    void onExited(ZqScreenEvent& event) { finishExit(*event.screen); }
    void finishExit(ZqIScreen& screen);

    int _depth;
    std::shared_ptr<Sprite> _display = std::make_shared<Sprite>();
    std::vector<ScreenPointer> _screens;
    ScreenPointer _currentScreen;
};

} // namespace brenlow
