#pragma once

#include <filesystem>
#include <string>

namespace brenlow {

struct FontRecipe {
    std::filesystem::path typeface;
    std::string name;
    /// The size at which screens draw it, in logical pixels.
    double size = 0;
    /// Digits of one width and without kerning, so that a changing number stands still.
    bool hasTabularDigits = false;
};

/// Writes the white bitmap font `<name>.fnt` (BMFont XML) and `<name>.png` into `outputFolder`.
void bakeFont(const FontRecipe& recipe, double scale, const std::filesystem::path& outputFolder);

} // namespace brenlow
