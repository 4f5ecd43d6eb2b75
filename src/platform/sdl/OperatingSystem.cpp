/*
 * Answers questions about folders, memory, files and programs with SDL, glibc and POSIX calls. The
 * functions stand alone; only `openAddress` keeps something between calls, the programs it has
 * started.
 */
#include "platform/sdl/OperatingSystem.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace brenlow::os {

namespace fs = std::filesystem;

fs::path applicationFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    // SDL's path ends in a separator, so the parent of "/opt/game/" is "/opt/game". Without an
    // answer, the current folder serves.
    return base ? fs::path(base.get()).parent_path() : fs::current_path();
}

fs::path dataFolder(const std::string& applicationId) {
    const auto variable = [](const char* name) { return fs::path(SDL_getenv(name) ? SDL_getenv(name) : ""); };
    const fs::path dataHome = variable("XDG_DATA_HOME");
    // An unset or relative variable does not count. With HOME as "/home/user" the folder is then
    // "/home/user/.local/share/" and the id.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / applicationId;
}

void releaseLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 1 << 20;
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system as soon as it
    // is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

bool syncToDisk(const fs::path& file) {
    // Reading rights are enough for fsync. The descriptor is not passed on to programs started
    // meanwhile.
    const int descriptor = retryInterrupted([&] { return open(file.c_str(), O_RDONLY | O_CLOEXEC); });
    if (descriptor < 0)
        return false;
    const bool isSynced = retryInterrupted([&] { return fsync(descriptor); }) == 0;
    close(descriptor);
    return isSynced;
}

void openAddress(const std::string& address) {
    // The opener may live as long as the browser, so each call collects those that have ended since.
    static std::vector<pid_t> openers;
    // 0 means still running. An ended program gives its id, and an error gives -1; both leave the
    // list.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ))
        reportError("Cannot start ", program, ": ", std::strerror(error));
    else
        openers.push_back(opener);
}

} // namespace brenlow::os
