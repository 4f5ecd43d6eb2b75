/*
 * Turns a parsed BMFont description into two lookup tables, one of glyph textures that all share a
 * single page and one of kerning amounts for pairs of characters. The constructor checks
 * everything up front, so that later lookups need no checks: they answer a character or a pair
 * they do not know with a default. The registry at the end hands out finished fonts by name, and
 * there an unknown name throws.
 */
#include "platform/display/BitmapFont.h"

#include "platform/core/Text.h"

#include <pugixml.hpp>

namespace brenlow {

namespace {

// The signs of the size are checked too, because a region of negative width has its right edge
// left of its x and would pass the other tests. Touching the page's edge is allowed, and so is an
// empty region, such as a space may have.
bool fitsOn(const Rect& page, const Rect& region) {
    return region.x >= page.x && region.y >= page.y && region.width >= 0 && region.height >= 0 &&
           region.right() <= page.right() && region.bottom() <= page.bottom();
}

// The first character fills the upper 32 bits, so order counts: 0x41 then 0x56 gives another key
// than 0x56 then 0x41. The cast has to come before the shift, as a 32-bit value cannot be shifted
// by 32.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return static_cast<std::uint64_t>(first) << 32 | second;
}

} // namespace

// A missing or negative size becomes 1. The line height falls back to that size, so _size must
// stay declared before _lineHeight.
BitmapFont::BitmapFont(const Texture& texture, pugi::xml_node description)
    : _size(std::max(1.0, description.child("info").attribute("size").as_double())),
      _lineHeight(description.child("common").attribute("lineHeight").as_double(_size)) {
    const Rect& page = texture.page()->area();
    // Where the description records its page's size, a page of any other size is not the one that its glyphs
    // were laid out on, though they may all lie on it.
    const pugi::xml_node common = description.child("common");
    // Without the attribute the page's own size stands in, and the comparison below passes.
    const double laidOutWidth = common.attribute("scaleW").as_double(page.width);
    const double laidOutHeight = common.attribute("scaleH").as_double(page.height);
    if (laidOutWidth != page.width || laidOutHeight != page.height)
        throw std::runtime_error(concat("its page is ", page.width, " x ", page.height, ", not the ",
                                        laidOutWidth, " x ", laidOutHeight,
                                        " that its glyphs were laid out on"));
    for (const pugi::xml_node entry : description.child("chars").children("char")) {
        const auto number = [entry](const char* name) { return entry.attribute(name).as_double(); };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        if (!fitsOn(page, region))
            throw std::runtime_error(concat("glyph ", entry.attribute("id").value(), " at ", region.x, ", ",
                                            region.y, " (", region.width, " x ", region.height,
                                            ") lies outside its page of ", page.width, " x ", page.height));
        const Rect content{number("xoffset"), number("yoffset"), region.width, region.height};
        const double advance = number("xadvance");
        // When an id occurs twice, the later entry wins.
        _glyphs[entry.attribute("id").as_uint()] = {
            Texture(texture.page(), region, content, {advance, _lineHeight}), advance};
    }
    for (const pugi::xml_node entry : description.child("kernings").children("kerning"))
        _kernings[pairKey(entry.attribute("first").as_uint(), entry.attribute("second").as_uint())] =
            entry.attribute("amount").as_double();
    // This must follow the loop over the glyphs. In a font without a question mark, glyph()
    // returns _fallback itself, which then stays an empty glyph with no advance.
    _fallback = glyph(U'?');
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t code) const {
    const auto found = _glyphs.find(code);
    return found == _glyphs.end() ? _fallback : found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairKey(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

// The reference is to the registry's own entry, so adding another font under the same name changes
// what it refers to. Copy the pointer to hold on to a particular font.
const std::shared_ptr<const BitmapFont>& FontRegistry::get(std::string_view name) const {
    const auto found = _fonts.find(name);
    if (found == _fonts.end())
        throw std::runtime_error(concat("The font \"", name, "\" is missing."));
    return found->second;
}

// Among fonts of equal size the first by name wins. With no fonts the result is an empty view;
// otherwise it points into the map's key.
std::string_view FontRegistry::smallest() const {
    const auto found =
        std::ranges::min_element(_fonts, {}, [](const auto& entry) { return entry.second->size(); });
    return found == _fonts.end() ? std::string_view() : found->first;
}

} // namespace brenlow
