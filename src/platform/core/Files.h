#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenlow {

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// A folder's entries in name order; none when it cannot be listed.
std::vector<std::filesystem::path> listFolder(const std::filesystem::path& folder);

/// Makes sure that a written file or folder is on the disk. Only the host knows how.
using SyncToDisk = bool (*)(const std::filesystem::path&);

/// Makes the folder and whichever of its parents are missing, each for the user alone from the start, and
/// takes from the folder itself whatever it lets others do. Parents that exist already are left as they are.
/// A folder that stays open to others is reported once, and still used.
std::error_code makePrivateFolder(const std::filesystem::path& folder);

/// Replaces a file so that a kill or a full disk leaves its previous content whole. The content goes to a
/// file made fresh beside it for the user alone, never through a link or into a file that was there, and
/// then takes its name. Each write has a temporary file of its own, named after the file and ending in
/// ".tmp", so writers that meet leave the content of whichever finished last. Leftovers of killed writers
/// are cleared away. Returns why it failed, if it did.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content, SyncToDisk sync);

/// Adds to the end of a file that only the user can read, making it when it is missing. A link is refused.
std::error_code appendToPrivateFile(const std::filesystem::path& file, std::string_view content);

/// Makes the file, empty, for the user alone when it is missing; one that exists keeps its content and
/// becomes the user's alone.
std::error_code makePrivateFile(const std::filesystem::path& file);

/// One system call's worth of writing: the number of bytes taken, or -1 with `errno` set. It is the system's
/// own but in tests, which play a system that is interrupted or takes a little at a time.
using WriteCall = long (*)(int descriptor, const void* bytes, std::size_t size);

/// Writes the whole of `content` to an open file, however many calls that takes and however many of them a
/// signal interrupts.
std::error_code writeWhole(int descriptor, std::string_view content, WriteCall write);

/// Makes a system call again for as long as a signal interrupts it before it has done anything.
template <class Call>
auto retryInterrupted(const Call& call) {
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

} // namespace brenlow
