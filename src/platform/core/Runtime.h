#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/core/Clock.h"
#include "platform/core/Deployment.h"
#include "platform/core/LocalStore.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"
#include "platform/core/Timers.h"

namespace brenlow {

/// What a host gives the app: the desktop for the game, `TestRuntime` for a test.
struct RuntimeSetup {
    Clock& clock;
    Random& random;
    /// Holds assets/.
    std::filesystem::path applicationFolder;
    /// Holds the local stores.
    std::filesystem::path dataFolder;
    Deployment deployment;
    SyncToDisk syncToDisk = nullptr;
};

/// What the app is told as it is closed, and what it answers.
struct Closing {
    /// The player closed the window, which can stay open while the app asks something. A request of the
    /// system to end cannot wait.
    bool canWait = false;
    /// The app's answer: it stays open to ask the player first, and raises `signalQuit` if they go.
    bool isHeld = false;
    /// The app's answer: what it had to keep could not be saved, and it has said so.
    bool isLost = false;
};

/// One run of the app. There is one at a time, reached through `runtime()`. It owns every singleton, so
/// nothing of a run outlives it and each test starts afresh.
class Runtime {
public:
    explicit Runtime(RuntimeSetup setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Clock& clock() const { return _setup.clock; }
    Random& random() const { return _setup.random; }
    Timers& timers() { return _timers; }
    /// The animation clock that follows real time, whatever the game's pause and speed.
    AnimationClock& realTime() { return _realTime; }
    const Deployment& deployment() const { return _setup.deployment; }
    const std::filesystem::path& applicationFolder() const { return _setup.applicationFolder; }
    const std::filesystem::path& dataFolder() const { return _setup.dataFolder; }
    SyncToDisk syncToDisk() const { return _setup.syncToDisk; }

    /// The local store of that name, read on first use.
    LocalStore& store(const std::string& name);
    /// Shows a page in the browser. Anything but an http or https address is refused, with false.
    bool openPage(const std::string& address);

    /// Hands over the one object of type T, which lives until the run ends (last in, first out).
    template <class T>
    T& install(std::shared_ptr<T> service) {
        _slot<T> = service.get();
        _services.push_back({std::move(service), [] { _slot<T> = nullptr; }});
        return *_slot<T>;
    }
    /// The installed T, or null.
    template <class T>
    T* find() const {
        return _slot<T>;
    }

    /// Keeps an object alive until the callbacks now running have returned.
    void keepUntilIdle(std::shared_ptr<const void> object);

    // For the host.

    /// The work between frames: timers and `signalServe`.
    void serve();
    /// One frame: `realTime()`, then `signalFrame`, by the time passed since the last one.
    void frame();

    /// For whatever must be polled between frames, such as transfers and sound completions.
    Signal<> signalServe;
    /// Carries the seconds since the last frame.
    Signal<double> signalFrame;
    /// The app came to the front (also once at every launch), or left it.
    Signal<> signalActivate;
    Signal<> signalDeactivate;
    /// The app is about to end, by its window or by a request of the system: the last moment to keep what
    /// must outlive it. Raised before anything is torn down, and again only after the app held a close.
    Signal<Closing&> signalClose;
    /// Raised by the app to be ended at once, its close already answered: the player chose to go.
    Signal<> signalQuit;
    /// Asks the host to open an address that has been checked.
    Signal<const std::string&> signalOpenAddress;

private:
    struct Service {
        std::shared_ptr<void> object;
        void (*forget)();
    };

    void releaseKept();

    template <class T>
    static inline T* _slot = nullptr;

    RuntimeSetup _setup;
    Timers _timers;
    AnimationClock _realTime;
    double _lastFrame;
    std::map<std::string, LocalStore> _stores;
    std::vector<Service> _services;
    std::vector<std::shared_ptr<const void>> _kept;
};

Runtime& runtime();

/// Whether `address` is an http or https address without blanks or control characters.
bool isWebAddress(std::string_view address);

} // namespace brenlow
