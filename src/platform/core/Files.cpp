#include "platform/core/Files.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr mode_t kOthersRights = S_IRWXG | S_IRWXO;

/// A write is over in a moment, so a temporary file that nobody has written to for this long was left by a
/// writer that was killed. Should a writer that was stopped for longer come back, its rename fails and the
/// file keeps the content that it had: it is never torn.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

constexpr std::string_view kTemporaryEnding = ".tmp";

/// An open file that is closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    void reset(int descriptor) {
        close();
        _descriptor = descriptor;
    }
    int get() const { return _descriptor; }
    bool isOpen() const { return _descriptor >= 0; }

    /// Linux frees the descriptor even when a signal interrupts the closing, so an interrupted close is done
    /// and is not made again: that could close a descriptor that another thread has opened since.
    std::error_code close() {
        if (!isOpen())
            return {};
        errno = 0;
        const bool isClosed = ::close(std::exchange(_descriptor, -1)) == 0 || errno == EINTR;
        return isClosed ? std::error_code() : lastError();
    }

private:
    int _descriptor = -1;
};

long systemWrite(int descriptor, const void* bytes, std::size_t size) {
    return ::write(descriptor, bytes, size);
}

/// Opens for writing a file that is made for the user alone when `flags` make it, and never through a link.
/// One that was there, made by an earlier version or under a stingy umask, becomes the user's alone.
std::error_code openPrivately(const fs::path& file, int flags, Descriptor& out) {
    errno = 0;
    out.reset(retryInterrupted(
        [&] { return ::open(file.c_str(), flags | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, kPrivateFile); }));
    if (!out.isOpen())
        return lastError();
    struct stat status {};
    if (fstat(out.get(), &status) != 0 ||
        ((status.st_mode & ALLPERMS) != kPrivateFile && fchmod(out.get(), kPrivateFile) != 0))
        return lastError();
    return {};
}

/// Says once a run that a folder lets others in, when it cannot be helped: a folder that belongs to
/// somebody else, or a disk that keeps no rights.
void reportOpenFolder(const fs::path& folder, std::string_view reason) {
    static std::mutex guard;
    static std::set<fs::path> reported;
    const std::scoped_lock lock(guard);
    if (reported.insert(folder).second)
        reportError("Cannot make ", folder.string(), " private: ", reason);
}

/// A temporary name beside `file` that no other write of this run takes, nor one of another process.
fs::path temporaryName(const fs::path& file) {
    static std::atomic<unsigned long> writes = 0;
    return fs::path(file) += concat(".", getpid(), ".", ++writes, kTemporaryEnding);
}

/// The temporary file of another write of `name`: the name, a process and a number, and the ending.
bool isTemporaryOf(std::string_view sibling, const std::string& name) {
    if (sibling.size() <= name.size() + kTemporaryEnding.size() || !sibling.starts_with(name) ||
        !sibling.ends_with(kTemporaryEnding))
        return false;
    sibling.remove_prefix(name.size());
    sibling.remove_suffix(kTemporaryEnding.size());
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() &&
               std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
    };
    const auto dot = sibling.rfind('.');
    return sibling.starts_with('.') && dot != 0 && dot != std::string_view::npos &&
           isNumber(sibling.substr(1, dot - 1)) && isNumber(sibling.substr(dot + 1));
}

/// Measured by the wall clock, as the disk stamps files, and not by the game's.
bool isLeftover(const fs::path& sibling) {
    struct stat status {};
    if (lstat(sibling.c_str(), &status) != 0)
        return false;
    const auto written =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    return std::chrono::system_clock::now() - written > kLeftoverAge;
}

/// Removes what killed writes of the file left. Earlier versions wrote through one name ending in ".tmp",
/// which none of ours takes now. Removing a link leaves what it points to alone.
void removeLeftovers(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string earlierName = name + std::string(kTemporaryEnding);
    std::error_code ignored;
    for (const fs::path& sibling : listFolder(file.has_parent_path() ? file.parent_path() : ".")) {
        const std::string siblingName = sibling.filename().string();
        if (siblingName == earlierName || (isTemporaryOf(siblingName, name) && isLeftover(sibling)))
            fs::remove(sibling, ignored);
    }
}

} // namespace

std::error_code writeWhole(int descriptor, std::string_view content, WriteCall write) {
    while (!content.empty()) {
        errno = 0;
        const long written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return lastError();
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code makePrivateFolder(const fs::path& folder) {
    if (folder.empty())
        return {};
    fs::path reached;
    for (const fs::path& part : folder) {
        reached /= part;
        errno = 0;
        if (retryInterrupted([&] { return ::mkdir(reached.c_str(), kPrivateFolder); }) == 0) {
            // The umask may have taken some of the user's own rights. Giving them back lets nobody else in.
            struct stat status {};
            if (stat(reached.c_str(), &status) != 0 || ((status.st_mode & ALLPERMS) != kPrivateFolder &&
                                                        chmod(reached.c_str(), kPrivateFolder) != 0))
                return lastError();
        } else if (errno != EEXIST) {
            return lastError();
        } else if (std::error_code error; !fs::is_directory(reached, error)) {
            return error ? error : std::make_error_code(std::errc::not_a_directory);
        }
    }
    // A folder made by an earlier version, or by hand, may let others look in; what it holds is private.
    struct stat status {};
    errno = 0;
    if (stat(folder.c_str(), &status) != 0)
        return lastError();
    if ((status.st_mode & kOthersRights) == 0)
        return {};
    errno = 0;
    if (chmod(folder.c_str(), status.st_mode & ALLPERMS & ~kOthersRights) != 0)
        reportOpenFolder(folder, lastError().message());
    else if (stat(folder.c_str(), &status) != 0 || (status.st_mode & kOthersRights) != 0)
        reportOpenFolder(folder, "its disk keeps the rights that others have");
    return {};
}

std::error_code replaceFile(const fs::path& file, std::string_view content, SyncToDisk sync) {
    if (const auto error = makePrivateFolder(file.parent_path()))
        return error;
    removeLeftovers(file);

    // O_EXCL: made here and now, or not at all, so a name that is taken is refused, not written through.
    // A name can be taken by the leftover of a process that had the same number, or by a planted link.
    constexpr int kNamesToTry = 8;
    Descriptor out;
    fs::path temporary;
    std::error_code error;
    for (int attempt = 0; attempt < kNamesToTry && !out.isOpen(); ++attempt) {
        temporary = temporaryName(file);
        error = openPrivately(temporary, O_CREAT | O_EXCL, out);
        if (error != std::errc::file_exists)
            break;
    }
    const bool isMade = out.isOpen();
    if (!error)
        error = writeWhole(out.get(), content, systemWrite);
    if (const auto closing = out.close(); !error)
        error = closing;
    if (!error && sync && !sync(temporary))
        error = lastError();
    errno = 0;
    if (!error && retryInterrupted([&] { return ::rename(temporary.c_str(), file.c_str()); }) != 0)
        error = lastError();
    if (error) {
        std::error_code ignored;
        if (isMade)
            fs::remove(temporary, ignored);
    } else if (sync) {
        sync(file.parent_path());
    }
    return error;
}

std::error_code appendToPrivateFile(const fs::path& file, std::string_view content) {
    if (const auto error = makePrivateFolder(file.parent_path()))
        return error;
    Descriptor out;
    if (const auto error = openPrivately(file, O_CREAT | O_APPEND, out))
        return error;
    if (const auto error = writeWhole(out.get(), content, systemWrite))
        return error;
    return out.close();
}

std::error_code makePrivateFile(const fs::path& file) {
    return appendToPrivateFile(file, {});
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

std::vector<fs::path> listFolder(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace brenlow
