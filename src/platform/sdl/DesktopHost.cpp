/*
 * Drives the app from the system's events and clock. `run` sleeps until the next frame or timer,
 * hands waiting events on to the stage as touches and hovering, serves the runtime, and draws when
 * a frame is due. Going to the background cancels touches, stops drawing and slows the frames. The
 * loop ends through a flag or a signal; the app is then asked to close, unless it has already
 * answered or has itself asked to quit.
 */
#include "platform/sdl/DesktopHost.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/sdl/OperatingSystem.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <iostream>
#include <random>

namespace brenlow {

namespace {

// Finger ids start one above this, so the mouse and a finger can touch at the same time.
constexpr int kMouseTouchId = 0;
/// Nothing is drawn in the background, and what still runs there can wait this long.
constexpr double kBackgroundFrameMilliseconds = 250;

/// What the system sends to end a program: an interrupt from the keyboard, a request to end, and the
/// hang-up of a terminal that has been closed. Each closes the app as its window does.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

/// Set by a handler, which may do nothing more than that, and read between frames.
std::atomic<bool> isEndRequested = false;

extern "C" void requestEnd(int) {
    isEndRequested = true;
}

/// Sends the ending signals to `requestEnd` while it lives, and back to their old handlers after. One that
/// the program was started to ignore, as under nohup, stays ignored.
class EndingSignals {
public:
    EndingSignals() {
        // A request left from an earlier run must not end this one. It is cleared before the
        // handlers are in place, so no new request is lost.
        isEndRequested = false;
        struct sigaction action {};
        action.sa_handler = requestEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            // Asking for the old action without setting one shows whether the signal is ignored
            // before anything is changed.
            sigaction(kEndingSignals[i], nullptr, &_old[i]);
            if (_old[i].sa_handler != SIG_IGN)
                sigaction(kEndingSignals[i], &action, nullptr);
        }
    }
    ~EndingSignals() {
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            sigaction(kEndingSignals[i], &_old[i], nullptr);
    }
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    struct sigaction _old[std::size(kEndingSignals)]{};
};

std::shared_ptr<SdlGraphics> openGraphics(const WindowOptions& window) {
    // Where the device turns, it turns between the two landscapes only.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // SDL would otherwise make mouse events out of fingers, and one tap would begin two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto graphics = std::make_shared<SdlGraphics>();
    graphics->openWindow(window);
    runtime().install<GraphicsDevice>(graphics);
    return graphics;
}

} // namespace

DesktopHost::Terminal::Terminal(bool isVerbose) {
    console().signalError.add(*this, [](const std::string& line) { std::cerr << line << '\n'; });
    if (isVerbose)
        console().signalTrace.add(*this, [](const std::string& line) { std::cout << line << std::endl; });
}

// The members are built in the order of their declaration, and each step needs the earlier ones:
// the runtime takes the clock and the random source, the window is installed in the runtime, and
// the stage gets its size from the window.
DesktopHost::DesktopHost(const HostOptions& options)
    : _terminal(options.isVerbose),
      _random(std::random_device()()),
      _runtime({
          .clock = _clock,
          .random = _random,
          .applicationFolder = os::applicationFolder(),
          .dataFolder = os::dataFolder(options.applicationId),
          .deployment = options.deployment,
          .syncToDisk = os::syncToDisk,
      }),
      _graphics(openGraphics(options.window)),
      _stage(_runtime.install(std::make_shared<Stage>(_graphics->windowSize()))),
      _handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    _runtime.signalOpenAddress.add(*this, os::openAddress);
    _runtime.signalQuit.add(*this, [this] {
        _isClosed = true;
        quit();
    });
}

DesktopHost::~DesktopHost() {
    // The stage is disposed of while the runtime and the graphics still exist.
    _stage.dispose();
    SDL_FreeCursor(_handCursor);
}

bool DesktopHost::run() {
    const EndingSignals endingSignals;
    _isClosed = false;
    _isLost = false;
    // The app starts out inactive, so this also raises the first `signalActivate`.
    setActive(true);
    double nextFrame = _clock.now();
    while (_isRunning) {
        // With a frame due at 116 and a timer at 105, this sleeps until 105; the timer is served,
        // and the loop comes round again without drawing. An event ends the sleep early.
        sleepUntil(std::min(nextFrame, _runtime.timers().nextDeadline().value_or(nextFrame)));
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // Leaves `_isClosed` false, so the app still hears of the close below.
        if (isEndRequested)
            break;
        _runtime.serve();
        if (_clock.now() < nextFrame)
            continue;

        drawFrame();
        // At 50 frames a second the interval is 1000 / 50 = 20 ms. If the frame due at 100 is done
        // only at 150, the next is due at 150, not at 120.
        const double interval = _isActive ? 1000 / _stage.frameRate() : kBackgroundFrameMilliseconds;
        // A late frame is not made up for.
        nextFrame = std::max(nextFrame + interval, _clock.now());
    }
    // Reached after a signal or a bare `quit`. Any other ending has set the flag, and the app is
    // not asked twice.
    if (!_isClosed) {
        // The system does not wait for an answer.
        Closing closing;
        _runtime.signalClose.dispatch(closing);
        _isLost = closing.isLost;
    }
    return !_isLost;
}

void DesktopHost::requestClose() {
    Closing closing{.canWait = true};
    _runtime.signalClose.dispatch(closing);
    // The app keeps the window open for now, and the loop runs on.
    if (closing.isHeld)
        return;
    _isClosed = true;
    _isLost = closing.isLost;
    quit();
}

void DesktopHost::sleepUntil(double moment) {
    // Rounded up, because 0.4 ms cut down to 0 would keep the loop spinning until the moment came.
    // Without a place to put it, the event stays in the queue for `run` to read.
    if (const double milliseconds = moment - _clock.now(); milliseconds > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(milliseconds)));
}

void DesktopHost::drawFrame() {
    // The runtime's frame goes on in the background; only the drawing stops.
    _runtime.frame();
    if (!_isActive)
        return;
    _graphics->draw(_stage);
    _graphics->present();

    SDL_Cursor* cursor = _handCursor && _stage.wantsHandCursor() ? _handCursor : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor())
        SDL_SetCursor(cursor);
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return requestClose();
    case SDL_APP_WILLENTERBACKGROUND: return setActive(false);
    case SDL_APP_DIDENTERFOREGROUND: return setActive(true);
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event);
    default: return;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setActive(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setActive(true);
    case SDL_WINDOWEVENT_LEAVE: return _stage.endHover();
    default: return;
    }
}

void DesktopHost::handleMouse(const SDL_Event& event) {
    int width = 1, height = 1;
    SDL_GetWindowSize(_graphics->window(), &width, &height);
    // Mouse positions use the window's own units, which may differ from its pixels, so they become
    // fractions. The half aims at the middle of a unit: in a window 800 wide, 0 gives 0.5 / 800
    // and 799 gives 799.5 / 800.
    const auto at = [&](int x, int y) { return toStage((x + 0.5) / width, (y + 0.5) / height); };

    if (event.type == SDL_MOUSEMOTION) {
        // With the left button held, the motion belongs to the touch; otherwise it only hovers.
        if (event.motion.state & SDL_BUTTON_LMASK)
            _stage.moveTouch(kMouseTouchId, at(event.motion.x, event.motion.y));
        else
            _stage.hover(at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Point position = at(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            return _stage.beginTouch(kMouseTouchId, position);
        _stage.endTouch(kMouseTouchId, position);
        // The pointer still rests there after the release, and no motion event need follow to say
        // so.
        _stage.hover(position);
    }
}

void DesktopHost::handleFinger(const SDL_Event& event) {
    // A touchpad's fingers are not on the screen; it moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // The low 24 bits keep the id within an int: it runs from 1 to 16,777,216 and never meets the
    // mouse's 0.
    const int id = kMouseTouchId + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
    const Point position = toStage(event.tfinger.x, event.tfinger.y);
    if (event.type == SDL_FINGERDOWN)
        _stage.beginTouch(id, position);
    else if (event.type == SDL_FINGERMOTION)
        _stage.moveTouch(id, position);
    else
        _stage.endTouch(id, position);
}

void DesktopHost::setActive(bool active) {
    // Several events may tell of the same change, such as shown and restored; only the first is
    // passed on.
    if (std::exchange(_isActive, active) == active)
        return;
    // The end of a touch may never arrive in the background, so touches are cancelled before the
    // app is told.
    if (!active)
        _stage.cancelTouches();
    (active ? _runtime.signalActivate : _runtime.signalDeactivate).dispatch();
}

Point DesktopHost::toStage(double across, double down) const {
    const Point size = _graphics->windowSize();
    // Half of a window 1600 pixels wide is pixel 800; the inverted transform then takes it from
    // the window to the stage.
    return _stage.windowTransform(size).inverted().apply(Point{across * size.x, down * size.y});
}

} // namespace brenlow
