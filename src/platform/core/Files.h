#pragma once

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

/// Makes the folder and whichever of its parents are missing, each for the user alone, and takes from the
/// folder itself whatever it lets others do. Parents that exist already are left as they are.
std::error_code makePrivateFolder(const std::filesystem::path& folder);

/// Replaces a file so that a kill or a full disk leaves its previous content whole. The content goes to a
/// file made fresh beside it, never through a link or into a file that was there, and then takes its name.
/// Only the user can read the result. Returns why it failed, if it did.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content, SyncToDisk sync);

/// Adds to the end of a file that only the user can read, making it when it is missing.
std::error_code appendToPrivateFile(const std::filesystem::path& file, std::string_view content);

} // namespace brenlow
