#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace brenlow {

struct ScreenSize {
    int width = 1136;
    int height = 640;

    /// Reads "WxH". Throws `std::invalid_argument` for anything else, or a size that no screen has.
    static ScreenSize parse(std::string_view text);
};

/// The command line.
struct Options {
    static const char* const kUsage;

    /// Throws `std::invalid_argument` with one line that says what is wrong.
    static Options parse(std::span<const std::string> words);

    /// Never taller than wide.
    ScreenSize size;
    bool isFullscreen = false;
    std::optional<std::filesystem::path> deploymentFile;
    bool isVerbose = false;
    bool wantsHelp = false;
};

} // namespace brenlow
