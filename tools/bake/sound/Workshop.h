#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brenlow {

/// A folder for the files that pass between the baker and the programs it runs. It is deleted afterwards.
class Workshop {
public:
    explicit Workshop(std::filesystem::path folder);
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    std::string path(std::string_view name) const { return (_folder / name).string(); }
    /// Runs a program and returns what it printed. Throws that text if it fails.
    std::string run(const std::vector<std::string>& command) const;

private:
    std::filesystem::path _folder;
};

// Both throw when they fail.
std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

} // namespace brenlow
