#include "rough/Kills.h"

#include "icecream/model/Model.h"
#include "icecream/model/SavedGame.h"
#include "icecream/model/data/BuiltInData.h"
#include "platform/core/Text.h"
#include "platform/sdl/OperatingSystem.h"
#include "rough/Dice.h"

#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <thread>

namespace brenlow {

namespace {

constexpr int kPatienceMilliseconds = 60'000;
// The delay before the kill is spread evenly over these orders of magnitude. Writing is over in a moment,
// and an even spread over the time would seldom hit it.
constexpr double kShortestDelayMicroseconds = 1;
constexpr double kLongestDelayMicroseconds = 200'000;

/// Each save holds one euro more than the last, and is followed by one byte down the pipe.
[[noreturn]] void saveUntilKilled(Model& model, int pipe) {
    do {
        model.giveBalance(1);
        model.saveGame();
    } while (write(pipe, "s", 1) == 1);
    _exit(EXIT_FAILURE);
}

struct Killed {
    pid_t process = 0;
    int finishedSaves = 0;
};

/// Kills a copy of this process `delay` after it first touches the folder.
Killed killWhileSaving(Model& model, std::chrono::duration<double, std::micro> delay) {
    pollfd watch{.fd = inotify_init(), .events = POLLIN};
    std::array<int, 2> ends{};
    require(inotify_add_watch(watch.fd, runtime().dataFolder().c_str(), IN_CREATE | IN_MODIFY | IN_DELETE) >=
                    0 &&
                pipe(ends.data()) == 0,
            "The data folder cannot be watched.");
    const auto [readEnd, writeEnd] = ends;
    const pid_t saver = fork();
    require(saver >= 0, "No process could be started.");
    close(saver == 0 ? readEnd : writeEnd);
    if (saver == 0)
        saveUntilKilled(model, writeEnd);

    const bool hasBegun = poll(&watch, 1, kPatienceMilliseconds) == 1;
    std::this_thread::sleep_for(delay);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);

    int finished = 0;
    for (char byte = 0; read(readEnd, &byte, 1) == 1;)
        ++finished;
    close(readEnd);
    close(watch.fd);
    require(hasBegun && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The process was not saving.");
    return {saver, finished};
}

/// Each writer names its temporary files after itself, and those of the recently killed lie about for a
/// while.
bool hasLeftAFile(const TemporaryFolder& home, pid_t writer) {
    const std::string mark = concat(".", writer, ".");
    return std::ranges::any_of(listFolder(home.path()), [&](const std::filesystem::path& entry) {
        const std::string name = entry.filename().string();
        return name.ends_with(".tmp") && name.find(mark) != std::string::npos;
    });
}

Model& continueGame() {
    Model& model = loadBuiltInData();
    model.startGame();
    return model;
}

/// All of the game but its cash.
Json restOfGame(const Model& model) {
    SavedGame game = model.snapshot();
    game.balance = 0;
    return game.toObject();
}

} // namespace

Kills::Kills() {
    RealSaves::install(_home, RealSaves().lastMorning);
}

void Kills::round(std::uint64_t seed) {
    const TestRuntimeOptions options{.dataFolder = _home.path(), .syncToDisk = os::syncToDisk};
    const double delay = std::exp(
        Dice(seed).between(std::log(kShortestDelayMicroseconds), std::log(kLongestDelayMicroseconds)));
    Json rest;
    double oldCash = 0;
    Killed killed;
    {
        const TestRuntime launch(options);
        Model& model = continueGame();
        rest = restOfGame(model);
        killed = killWhileSaving(model, std::chrono::duration<double, std::micro>(delay));
        oldCash = model.balance() + killed.finishedSaves;
    }
    tally["kills that left an unfinished file"] += hasLeftAFile(_home, killed.process) ? 1 : 0;

    const TestRuntime relaunch(options);
    const Model& model = continueGame();
    requireNoErrors(relaunch);
    const long gain = std::lround(model.balance() - oldCash);
    require((gain == 0 || gain == 1) && restOfGame(model) == rest,
            "This is neither the old save nor the new.");
    ++tally[gain == 0 ? "relaunches from the old save" : "relaunches from the new save"];
}

} // namespace brenlow
