/*
 * Runs the app's single instance. The constructor claims `current`, which `runtime()` hands out;
 * the host then drives `serve()` and `frame()`, and both end by releasing the objects in `_kept`.
 * Destruction takes the services down in reverse order of installation.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace brenlow {

namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(RuntimeSetup setup)
    : _setup(std::move(setup)), _timers(_setup.clock), _lastFrame(_setup.clock.now()) {
    // Throwing before `current` is assigned leaves the existing runtime in charge, as no
    // destructor runs for a failed construction.
    if (current)
        throw std::logic_error("There is a runtime already.");
    current = this;
}

Runtime::~Runtime() {
    releaseKept();
    while (!_services.empty()) {
        // The service leaves the list before it is destroyed, so its destructor can call the
        // runtime while the list is intact.
        Service service = std::move(_services.back());
        _services.pop_back();
        service.object.reset();
        releaseKept();
        // The slot is cleared last, so `find()` still gives the service while its own destructor
        // runs.
        service.forget();
    }
    current = nullptr;
}

LocalStore& Runtime::store(const std::string& name) {
    // The store is built, and its file read, only for a new name. Map nodes do not move, so the
    // reference holds as more stores are added.
    return _stores.try_emplace(name, _setup.dataFolder / (name + ".json"), _setup.syncToDisk).first->second;
}

bool Runtime::openPage(const std::string& address) {
    if (!isWebAddress(address)) {
        trace("Not a web address: ", address);
        return false;
    }
    signalOpenAddress.dispatch(address);
    return true;
}

void Runtime::keepUntilIdle(std::shared_ptr<const void> object) {
    if (object)
        _kept.push_back(std::move(object));
}

void Runtime::serve() {
    _timers.serve();
    signalServe.dispatch();
    releaseKept();
}

void Runtime::frame() {
    const double now = _setup.clock.now();
    // The clock counts milliseconds: a gap of 16 becomes 0.016.
    const double seconds = (now - _lastFrame) / 1000;
    _lastFrame = now;
    _realTime.advanceTime(seconds);
    signalFrame.dispatch(seconds);
    releaseKept();
}

void Runtime::releaseKept() {
    // A destructor may ask for more to be kept.
    while (!_kept.empty())
        std::exchange(_kept, {}).clear();
}

Runtime& runtime() {
    if (!current)
        throw std::logic_error("There is no runtime.");
    return *current;
}

bool isWebAddress(std::string_view address) {
    const std::string lower = toLowerCase(address);
    // Taking the byte as unsigned keeps those from 0x80 up, as in UTF-8 text, from comparing as
    // negative and being refused as blanks.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::none_of(lower.begin(), lower.end(), isBlankOrControl);
}

} // namespace brenlow
