/*
 * Reads the options, starts the server, prints its settings as one line of JSON and waits for a
 * stop signal or for the end of the parent process. Returning from the wait destroys the server,
 * which ends its threads. Failures travel as exceptions to the end of the program, where their
 * type decides the exit status.
 */
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "services/ServicesServer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <csignal>
#include <iostream>
#include <limits>

#include <unistd.h>

using namespace brenlow;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = R"(Usage: icecream-services [options]
Serves the leaderboard, profile pictures, banners and pages of Brenlow Ice Cream.
Once it listens it prints one line: the deployment file that points a game at it.

  --host ADDRESS   where to listen (default 127.0.0.1; 0.0.0.0 lets other machines in)
  --port NUMBER    (default: any free one)
  --database FILE  (default $XDG_DATA_HOME/icecream/leaderboard.sqlite)
  --parent PID     stop when this process, which started the server, has ended
  --help           show this text
)";

struct CommandLine {
    ServicesOptions services;
    // 0 means that no process is watched.
    pid_t parent = 0;
    bool wantsHelp = false;
};

// A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks. Without HOME
// either, the folder is relative to the working directory.
fs::path dataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "icecream";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/icecream";
}

// The number has to fill the whole text, so "80x" is refused. An empty text or a number too large
// for an int leaves `number` at -1, which fails the range test.
int wholeNumber(const std::string& option, std::string_view digits, int max) {
    int number = -1;
    const auto read = std::from_chars(digits.begin(), digits.end(), number);
    if (read.ptr != digits.end() || number < 0 || number > max)
        throw std::invalid_argument(option + " needs a number from 0 to " + std::to_string(max));
    return number;
}

CommandLine parse(const std::vector<std::string>& words) {
    CommandLine line{{.database = dataFolder() / "leaderboard.sqlite"}};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& option = words[i];
        // Steps on to the next word, so the loop does not take it for an option. `option` stays
        // bound to the earlier word, and messages still name the right one. The next word is taken
        // whatever it is: in "--host --help" the host is "--help".
        const auto value = [&]() -> const std::string& {
            if (++i == words.size())
                throw std::invalid_argument(option + " needs a value");
            return words[i];
        };
        if (option == "--host")
            line.services.host = value();
        else if (option == "--port")
            line.services.port = wholeNumber(option, value(), std::numeric_limits<std::uint16_t>::max());
        else if (option == "--database")
            line.services.database = value();
        else if (option == "--parent")
            line.parent = wholeNumber(option, value(), std::numeric_limits<pid_t>::max());
        else if (option == "--help")
            line.wantsHelp = true;
        else
            throw std::invalid_argument("Unknown option " + option + "; try --help");
    }
    return line;
}

void serve(CommandLine line) {
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Owner listener;
    console().signalError.add(
        listener, [](const std::string& failure) { std::cerr << "icecream-services: " << failure << '\n'; });
    // The assets are looked for in the folder of the running program, so the working directory
    // does not matter.
    line.services.applicationFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const ServicesServer server(line.services);
    // Printed once the constructor has returned, so the port is already bound. The flush matters
    // when the output is a pipe: a program waiting for this line would otherwise not get it while
    // the server runs.
    std::cout << writeJson(server.deployment().texts) << std::endl;

    constexpr timespec kBetweenLooksAtParent{.tv_nsec = 200'000'000};
    // A process whose parent ends is given another, so `getppid` changes. The wait returns a
    // signal's number or, after 0.2 seconds, -1, and then the parent is looked at again. With
    // `parent` at 0 only a signal ends the loop.
    while (line.parent == 0 || getppid() == line.parent)
        if (sigtimedwait(&stopSignals, nullptr, &kBetweenLooksAtParent) > 0)
            return;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = parse({argv + 1, argv + argc});
        // The whole command line has been parsed by now, so a bad option is an error even beside
        // --help.
        if (line.wantsHelp)
            std::cout << kUsage;
        else
            serve(line);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "icecream-services: " << failure.what() << '\n';
        // Bad options end with status 2, other failures with 1.
        return dynamic_cast<const std::invalid_argument*>(&failure) ? 2 : 1;
    }
}
