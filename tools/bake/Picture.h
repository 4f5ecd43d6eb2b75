#pragma once

#include "platform/core/Text.h"

#include <filesystem>
#include <stdexcept>

namespace brenlow {

/// One named picture, as an SVG document that needs no other file.
struct Picture {
    std::string key;
    /// Logical pixels.
    double width = 0;
    double height = 0;
    std::string svg;
    /// The file to blame.
    std::filesystem::path source;
    bool mayBeBlank = false;
};

/// A fault in a source file. It fails the build with one line that names the file.
class SourceError : public std::runtime_error {
public:
    template <class... Pieces>
    explicit SourceError(const std::filesystem::path& file, const Pieces&... what)
        : std::runtime_error(concat(file.string(), ": ", what...)) {}
};

} // namespace brenlow
