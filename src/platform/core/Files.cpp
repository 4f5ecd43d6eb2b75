#include "platform/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code writePrivateFile(const fs::path& file, std::string_view content, SyncToDisk sync) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return lastError();
    std::error_code error;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out || (sync && !sync(file)))
        return lastError();
    return {};
}

} // namespace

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

std::error_code replaceFile(const fs::path& file, std::string_view content, SyncToDisk sync) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        return error;

    const fs::path temporary = fs::path(file) += ".tmp";
    error = writePrivateFile(temporary, content, sync);
    if (!error)
        fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        if (fs::is_regular_file(temporary, ignored))
            fs::remove(temporary, ignored);
    } else if (sync) {
        sync(file.parent_path());
    }
    return error;
}

} // namespace brenlow
