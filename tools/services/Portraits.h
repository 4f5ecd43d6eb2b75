#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brenlow {

/// Profile pictures, stacked from a sheet of square parts: one part from each row, back to front, picked by
/// the hash of the player's id. The sheet is art/pictures/portrait_parts.svg.
class Portraits {
public:
    explicit Portraits(const std::filesystem::path& sheet);

    /// A PNG file; nothing when the sheet could not be read.
    std::optional<std::string> of(const std::string& id) const;

private:
    struct Pixel {
        std::uint8_t red, green, blue, alpha;
    };

    void paintPart(std::vector<Pixel>& portrait, unsigned row, unsigned column) const;

    std::vector<Pixel> _sheet;
    unsigned _sheetWidth = 0;
    unsigned _side = 0;
};

} // namespace brenlow
