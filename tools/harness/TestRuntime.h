#pragma once

#include "platform/core/Runtime.h"

#include <deque>

namespace brenlow {

/// Seeded chance whose next draws can be dictated.
class ScriptedRandom final : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    void script(std::initializer_list<double> draws) { _script.insert(_script.end(), draws); }
    double next() override;

private:
    std::deque<double> _script;
};

/// A fresh folder that is deleted with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }
    /// Writes a file below the folder and returns where it is.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

/// Holds the baked assets.
std::filesystem::path buildFolder();

struct TestRuntimeOptions {
    std::uint64_t seed = 1;
    Deployment deployment;
    /// Empty for a temporary one. Name the same folder in two runs to relaunch on the same saves.
    std::filesystem::path dataFolder;
    /// Empty for the build folder.
    std::filesystem::path applicationFolder;
    SyncToDisk syncToDisk = nullptr;
};

/// A run of the app on a manual clock and a seed, without a window.
class TestRuntime : public Owner {
public:
    static constexpr double kFrameMilliseconds = 1000.0 / 30;

    explicit TestRuntime(const TestRuntimeOptions& options = {});

    /// Lets time pass as a host would: each timer at its own moment, and thirty frames a second.
    void advance(double milliseconds);
    /// Lets time pass until `count` more frames have run.
    void advanceFrames(int count = 1);
    /// Runs frames until `condition` holds. False if it still does not after `milliseconds`.
    bool advanceUntil(const std::function<bool()>& condition, double milliseconds = 10'000);

    ManualClock clock;
    ScriptedRandom random;
    /// What was reported as an error, and the addresses that were opened, in order.
    std::vector<std::string> errors;
    std::vector<std::string> openedAddresses;

private:
    double nextFrame() const { return static_cast<double>(_frames + 1) * kFrameMilliseconds; }
    void advanceTo(double moment);

    TemporaryFolder _temporary;
    Runtime _runtime;
    std::int64_t _frames = 0;
};

} // namespace brenlow
