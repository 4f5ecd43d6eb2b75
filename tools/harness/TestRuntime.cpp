/*
 * Runs the app's runtime on a clock that moves only when told to, with repeatable chance and a
 * throwaway folder for its data. The public ways of passing time end in `advanceTo`, which steps
 * to the next timer, frame or goal, whichever is nearest. Errors and opened addresses are
 * collected as they are signalled.
 */
#include "harness/TestRuntime.h"

#include "platform/core/Log.h"

#include <fstream>
#include <random>

namespace brenlow {

namespace fs = std::filesystem;

double ScriptedRandom::next() {
    // A scripted draw does not advance the seeded sequence, which later goes on where it stood.
    if (_script.empty())
        return SeededRandom::next();
    const double draw = _script.front();
    _script.pop_front();
    return draw;
}

TemporaryFolder::TemporaryFolder() {
    std::random_device entropy;
    // `create_directory` returns false for a folder that exists, so a number already taken leads
    // to another try.
    do
        _path = fs::temp_directory_path() / concat("icecream-", entropy());
    while (!fs::create_directory(_path));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TemporaryFolder::write(const fs::path& name, std::string_view content) const {
    fs::path file = _path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

fs::path buildFolder() {
    return BRENLOW_APPLICATION_FOLDER;
}

// The clock, the chance and the temporary folder are declared before `_runtime`, so they are ready
// for it and outlive it.
TestRuntime::TestRuntime(const TestRuntimeOptions& options)
    : random(options.seed),
      _runtime({
          .clock = clock,
          .random = random,
          .applicationFolder = options.applicationFolder.empty() ? buildFolder() : options.applicationFolder,
          .dataFolder = options.dataFolder.empty() ? _temporary.path() : options.dataFolder,
          .deployment = options.deployment,
          .syncToDisk = options.syncToDisk,
      }) {
    console().signalError.add(*this, [this](const std::string& line) { errors.push_back(line); });
    _runtime.signalOpenAddress.add(
        *this, [this](const std::string& address) { openedAddresses.push_back(address); });
}

void TestRuntime::advance(double milliseconds) {
    advanceTo(clock.now() + milliseconds);
}

void TestRuntime::advanceFrames(int count) {
    for (int i = 0; i < count; ++i)
        advanceTo(nextFrame());
}

bool TestRuntime::advanceUntil(const std::function<bool()>& condition, double milliseconds) {
    const double limit = clock.now() + milliseconds;
    while (!condition()) {
        // Tested after the condition and only between frames: from time 0, a limit of 50
        // milliseconds gives up at 66.7.
        if (clock.now() >= limit)
            return false;
        advanceFrames();
    }
    return true;
}

void TestRuntime::advanceTo(double moment) {
    // A chain of timers without delay must not stop time.
    constexpr double kShortestStep = 0.01;
    // The body runs at least once, so that advancing by 0, as a quick tap does, still serves what
    // is due.
    do {
        const double nextTimer =
            std::max(_runtime.timers().nextDeadline().value_or(moment), clock.now() + kShortestStep);
        clock.advanceTo(std::min({moment, nextFrame(), nextTimer}));
        _runtime.serve();
        if (clock.now() >= nextFrame()) {
            // The `max` moves the count on even if rounding leaves the quotient just below a whole
            // number. A clock at 110 milliseconds gives frame 3, so missed frames are not made up
            // one by one.
            _frames = std::max(_frames + 1, static_cast<std::int64_t>(clock.now() / kFrameMilliseconds));
            _runtime.frame();
        }
    } while (clock.now() < moment);
}

} // namespace brenlow
