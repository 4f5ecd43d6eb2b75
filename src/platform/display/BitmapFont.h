#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/Texture.h"

#include <unordered_map>

namespace pugi {
class xml_node;
}

namespace brenlow {

/// White glyphs on one page, from a BMFont description. Lengths are in the page's pixels.
class BitmapFont {
public:
    struct Glyph {
        /// Its content lies where it is drawn, seen from the pen at the top of the line.
        Texture texture;
        double advance = 0;
    };

    /// `description` is a "font" element. Throws when a glyph does not lie wholly on the page, or when the
    /// page is not of the size that the description records.
    BitmapFont(const Texture& texture, pugi::xml_node description);

    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    bool has(char32_t code) const { return _glyphs.contains(code); }
    /// A character that the font lacks shows as a question mark.
    const Glyph& glyph(char32_t code) const;
    double kerning(char32_t first, char32_t second) const;

private:
    double _size;
    double _lineHeight;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
    Glyph _fallback;
};

/// The fonts that text fields can name.
class FontRegistry : public Singleton<FontRegistry> {
public:
    /// Replaces an earlier font of that name.
    void add(const std::string& name, std::shared_ptr<const BitmapFont> font) {
        _fonts[name] = std::move(font);
    }
    bool has(std::string_view name) const { return _fonts.contains(name); }
    /// Throws for a name that was never added.
    const std::shared_ptr<const BitmapFont>& get(std::string_view name) const;
    /// The name of the font with the smallest glyphs, for tools that bring none of their own.
    std::string_view smallest() const;

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> _fonts;
};

} // namespace brenlow
