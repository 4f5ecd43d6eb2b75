#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class ArtKit;
class Button;
class TextField;

/// The shop front: the awning with the stock counters, the shutter that is down between days, and the pause
/// and fast-forward buttons, which are there only while it is up.
class TopBarScreen : public ZqAbstractScreen {
public:
    void init() override;

    // Each calls off whatever the shutter was doing, so only the last one asked for is reported.
    /// Closes the shutter, on real time.
    void animateIn(bool animate = true);
    /// Opens the shutter, on the game's animation clock.
    void animateOut(bool animate = true);
    /// Pause and fast-forward take no more presses until the shutter next opens.
    void lockControls() { _controls->setTouchable(false); }

    /// The shutter has finished closing.
    Signal<> signalShuttersIn;
    /// The shutter has finished opening.
    Signal<> signalShuttersOut;

private:
    void onDispose() override;
    void buildShutter(const ArtKit& art);
    void buildCounters(const ArtKit& art);
    void buildControls(const ArtKit& art);
    void showStock();
    void onPausePress();
    void onForwardPress();
    double hiddenControlsY() const;

    std::shared_ptr<Sprite> _grill;
    double _grillHeight = 0;
    std::vector<std::shared_ptr<TextField>> _counters;
    std::shared_ptr<Sprite> _controls;
    std::shared_ptr<Button> _pauseButton;
    std::shared_ptr<Button> _forwardButton;
};

} // namespace brenlow
