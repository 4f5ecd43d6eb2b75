#include "platform/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

constexpr fs::perms kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;

using FileCloser = decltype([](std::FILE* file) { std::fclose(file); });

/// Opens the file in a mode of `fopen` and makes it the user's alone before anything is written.
std::error_code openPrivately(const fs::path& file, const char* mode,
                              std::unique_ptr<std::FILE, FileCloser>& out) {
    errno = 0;
    out.reset(std::fopen(file.c_str(), mode));
    if (!out)
        return lastError();
    std::error_code error;
    fs::permissions(file, kPrivateFile, error);
    return error;
}

std::error_code writeAndClose(std::unique_ptr<std::FILE, FileCloser> out, std::string_view content) {
    errno = 0;
    const bool isWritten = std::fwrite(content.data(), 1, content.size(), out.get()) == content.size();
    if (std::fclose(out.release()) != 0 || !isWritten)
        return lastError();
    return {};
}

} // namespace

std::error_code makePrivateFolder(const fs::path& folder) {
    if (folder.empty())
        return {};
    std::error_code error;
    fs::path reached;
    for (const fs::path& part : folder) {
        reached /= part;
        if (fs::create_directory(reached, error))
            fs::permissions(reached, fs::perms::owner_all, error);
        if (error)
            return error;
    }
    // A folder made by an earlier version, or by hand, may let others look in; what it holds is private.
    std::error_code notOurs;
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, notOurs);
    return {};
}

std::error_code replaceFile(const fs::path& file, std::string_view content, SyncToDisk sync) {
    if (const auto error = makePrivateFolder(file.parent_path()))
        return error;

    // Whatever holds the name goes: a leftover of a killed write, or a link planted to have the save written
    // elsewhere. Removing a link leaves what it points to alone.
    const fs::path temporary = fs::path(file) += ".tmp";
    std::error_code error;
    fs::remove(temporary, error);
    if (error)
        return error;

    // "x": made here and now, or not at all, so a name taken again meanwhile is refused, not written through.
    std::unique_ptr<std::FILE, FileCloser> out;
    error = openPrivately(temporary, "wbx", out);
    const bool isMade = out != nullptr;
    if (!error)
        error = writeAndClose(std::move(out), content);
    if (!error && sync && !sync(temporary))
        error = lastError();
    if (!error)
        fs::rename(temporary, file, error);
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
    std::unique_ptr<std::FILE, FileCloser> out;
    if (const auto error = openPrivately(file, "ab", out))
        return error;
    return writeAndClose(std::move(out), content);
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
