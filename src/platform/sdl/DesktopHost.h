#pragma once

#include "platform/core/Runtime.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGraphics.h"

union SDL_Event;
struct SDL_Cursor;
struct SDL_WindowEvent;

namespace brenlow {

struct HostOptions {
    /// Names the folder of the local stores.
    std::string applicationId;
    WindowOptions window;
    Deployment deployment;
    /// Prints the debug console.
    bool isVerbose = false;
};

/// Runs an app on this machine: the runtime on the system's clock, a window that is the device's screen,
/// the mouse and fingers as touches, and the audio device.
class DesktopHost : private Owner {
public:
    /// Throws one clear line when there is no display.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost() override;

    Stage& stage() const { return _stage; }
    SdlGraphics& graphics() const { return *_graphics; }

    /// Draws frames, and sleeps between them, until the window is closed and the app lets it go, the system
    /// asks the program to end (SIGINT, SIGTERM, SIGHUP), the app raises `signalQuit`, or `quit` is called.
    /// Whatever ends it, the runtime's `signalClose` has been raised by then. Returns false when the app
    /// could not keep what it had to.
    bool run();
    /// What closing the window does: the app is asked, and may keep the window open to ask the player.
    void requestClose();
    void quit() { _isRunning = false; }

private:
    /// Prints the console's lines. It outlives the runtime, whose stores may fail as they close.
    struct Terminal : Owner {
        explicit Terminal(bool isVerbose);
    };

    void sleepUntil(double moment);
    void drawFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void setActive(bool active);
    /// From fractions of the window to the logical stage.
    Point toStage(double across, double down) const;

    Terminal _terminal;
    SystemClock _clock;
    SeededRandom _random;
    Runtime _runtime;
    std::shared_ptr<SdlGraphics> _graphics;
    Stage& _stage;
    SdlAudio _audio;
    SDL_Cursor* _handCursor;
    bool _isRunning = true;
    bool _isActive = false;
    /// The app has answered the close that ends this run.
    bool _isClosed = false;
    bool _isLost = false;
};

} // namespace brenlow
