#include "bake/FontBaker.h"

#include "bake/Page.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <pugixml.hpp>

#include <array>
#include <cmath>
#include <memory>

namespace brenlow {

namespace {

// In multiples of the font's size. The typeface draws small, so its em is a tenth larger.
constexpr double kEm = 1.1;
constexpr double kLineHeight = 1.1;
constexpr double kBaseline = 0.86;
/// A little air between letters keeps the condensed face readable when it is small.
constexpr double kTracking = 0.012;

/// In logical pixels. The typeface's own blank is so narrow that the words of the smallest font run together.
constexpr double kNarrowestBlank = 2.6;

constexpr Pixel kClearWhite{255, 255, 255, 0};

template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

bool isDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// ASCII, Latin-1 and the punctuation of the copy.
std::u32string characterSet() {
    std::u32string codes = U"€‘’“”–—…•−";
    for (char32_t code = 0x20; code <= 0xFF; ++code)
        if (code < 0x7F || code >= 0xA0)
            codes += code;
    return codes;
}

std::string hundredths(double value) {
    return numberText(std::round(value * 100) / 100);
}

/// The outline font: FreeType draws it and HarfBuzz measures it, since its kerning is in OpenType tables.
class Typeface {
public:
    Typeface(const std::filesystem::path& file, double emPixels) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
        if (FT_New_Face(library, file.c_str(), 0, &_face) != 0)
            throw SourceError(file, "not a typeface");
        FT_Set_Char_Size(_face, 0, std::lround(emPixels * 64), 72, 72);

        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        _font.reset(hb_font_create(face.get()));
        _pixelsPerUnit = emPixels / hb_face_get_upem(face.get());
    }

    bool has(char32_t code) const { return FT_Get_Char_Index(_face, code) != 0; }

    /// The glyph in a clear border, and how far right of the pen and below the baseline that begins.
    std::pair<Raster, PixelRect> draw(char32_t code) const {
        FT_Load_Char(_face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
        const FT_Bitmap& bitmap = _face->glyph->bitmap;
        Raster raster(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2, kClearWhite);
        for (int y = 0; y < raster.height() - 2; ++y)
            for (int x = 0; x < raster.width() - 2; ++x)
                raster.at(x + 1, y + 1).a = bitmap.buffer[y * bitmap.pitch + x];
        return {raster, {_face->glyph->bitmap_left - 1, -_face->glyph->bitmap_top - 1}};
    }

    /// The width of a run of letters in pixels, kerned but without ligatures or alternates.
    double measure(std::u32string_view text) const {
        const auto off = [](hb_tag_t tag) {
            return hb_feature_t{tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        };
        const std::array features{off(HB_TAG('l', 'i', 'g', 'a')), off(HB_TAG('c', 'a', 'l', 't'))};
        const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(_font.get(), buffer.get(), features.data(), features.size());

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        double units = 0;
        for (unsigned i = 0; i < count; ++i)
            units += positions[i].x_advance;
        return units * _pixelsPerUnit;
    }

private:
    Handle<FT_LibraryRec_, FT_Done_FreeType> _library;
    FT_Face _face = nullptr;
    Handle<hb_font_t, hb_font_destroy> _font;
    double _pixelsPerUnit = 0;
};

struct Glyph {
    char32_t code;
    PixelRect offset;
    /// In pixels of the page, as the typeface has it.
    double naturalAdvance;
    /// The room that it takes: wider for a tabular digit or a blank, which stand in the middle of it.
    double width = 0;
};

/// Tabular digits take the room of the widest, and the blank at least `kNarrowestBlank`.
void setWidths(std::vector<Glyph>& glyphs, const FontRecipe& recipe, double pixels) {
    double digitWidth = 0;
    for (const Glyph& glyph : glyphs)
        if (isDigit(glyph.code))
            digitWidth = std::max(digitWidth, glyph.naturalAdvance);
    for (Glyph& glyph : glyphs) {
        glyph.width = recipe.hasTabularDigits && isDigit(glyph.code) ? digitWidth : glyph.naturalAdvance;
        if (glyph.code == ' ')
            glyph.width = std::max(glyph.width, kNarrowestBlank * pixels / recipe.size);
    }
}

/// Glyphs are drawn pixel for pixel on whole pixels, so every length that the text layout adds up is a whole
/// pixel of the page, rounded at this size as hinting would. Were the pen to move by fractions, each glyph
/// would snap on its own, and the gap between two letters would change with where the word begins.
class Metrics {
public:
    explicit Metrics(double pixels)
        : _tracking(kTracking * pixels),
          _base(wholePixels(kBaseline * pixels)),
          _lineHeight(wholePixels(kLineHeight * pixels)) {}

    int base() const { return _base; }
    /// Lines, too, lie whole pixels apart, or their distances would alternate.
    int lineHeight() const { return _lineHeight; }
    int advance(const Glyph& glyph) const { return wholePixels(step(glyph)); }
    int xOffset(const Glyph& glyph) const {
        return glyph.offset.x + wholePixels((glyph.width - glyph.naturalAdvance) / 2);
    }
    int yOffset(const Glyph& glyph) const { return glyph.offset.y + _base; }
    /// Makes the distance from one pen to the next the whole number of pixels nearest to the kerned one.
    int kerning(const Glyph& first, double kerned) const {
        return wholePixels(step(first) + kerned) - advance(first);
    }

private:
    static int wholePixels(double length) { return static_cast<int>(std::lround(length)); }
    double step(const Glyph& glyph) const { return glyph.width + _tracking; }

    double _tracking;
    int _base;
    int _lineHeight;
};

void describeGlyphs(pugi::xml_node list, const std::vector<Glyph>& glyphs, const Page& page,
                    const Metrics& metrics) {
    list.append_attribute("count") = glyphs.size();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        pugi::xml_node entry = list.append_child("char");
        entry.append_attribute("id") = static_cast<unsigned>(glyph.code);
        entry.append_attribute("x") = page.places[i].x;
        entry.append_attribute("y") = page.places[i].y;
        entry.append_attribute("width") = page.places[i].width;
        entry.append_attribute("height") = page.places[i].height;
        entry.append_attribute("xoffset") = metrics.xOffset(glyph);
        entry.append_attribute("yoffset") = metrics.yOffset(glyph);
        entry.append_attribute("xadvance") = metrics.advance(glyph);
        entry.append_attribute("page") = 0;
    }
}

void describeKerning(pugi::xml_node list, const std::vector<Glyph>& glyphs, const Typeface& typeface,
                     const FontRecipe& recipe, const Metrics& metrics) {
    // Pairs of rare signs would make the file several times larger for nothing.
    const auto isKerned = [&](char32_t code) {
        constexpr std::u32string_view kCommonAccents = U"àèéìòùÈ’";
        return !(recipe.hasTabularDigits && isDigit(code)) &&
               (code < 0x7F || kCommonAccents.find(code) != std::u32string_view::npos);
    };
    for (const Glyph& first : glyphs) {
        for (const Glyph& second : glyphs) {
            if (!isKerned(first.code) || !isKerned(second.code))
                continue;
            const double kerned = typeface.measure(std::u32string{first.code, second.code}) -
                                  first.naturalAdvance - second.naturalAdvance;
            const int amount = metrics.kerning(first, kerned);
            if (amount == 0)
                continue;
            pugi::xml_node entry = list.append_child("kerning");
            entry.append_attribute("first") = static_cast<unsigned>(first.code);
            entry.append_attribute("second") = static_cast<unsigned>(second.code);
            entry.append_attribute("amount") = amount;
        }
    }
}

} // namespace

void bakeFont(const FontRecipe& recipe, double scale, const std::filesystem::path& outputFolder) {
    const double pixels = recipe.size * scale;
    const Typeface typeface(recipe.typeface, kEm * pixels);

    std::vector<Glyph> glyphs;
    std::vector<Raster> rasters;
    for (const char32_t code : characterSet()) {
        if (!typeface.has(code))
            continue;
        auto [raster, offset] = typeface.draw(code);
        glyphs.push_back({code, offset, typeface.measure({&code, 1})});
        rasters.push_back(std::move(raster));
    }
    const auto page = Page::pack(rasters, kClearWhite);
    if (!page)
        throw SourceError(recipe.typeface, "the glyphs of ", recipe.name, " do not fit one page");
    page->raster.writePng(outputFolder / (recipe.name + ".png"));

    setWidths(glyphs, recipe, pixels);
    const Metrics metrics(pixels);
    pugi::xml_document description;
    pugi::xml_node font = description.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = recipe.name.c_str();
    info.append_attribute("size") = hundredths(pixels).c_str();
    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = metrics.lineHeight();
    common.append_attribute("base") = metrics.base();
    common.append_attribute("scaleW") = page->raster.width();
    common.append_attribute("scaleH") = page->raster.height();
    pugi::xml_node pageEntry = font.append_child("pages").append_child("page");
    pageEntry.append_attribute("id") = 0;
    pageEntry.append_attribute("file") = (recipe.name + ".png").c_str();
    describeGlyphs(font.append_child("chars"), glyphs, *page, metrics);
    describeKerning(font.append_child("kernings"), glyphs, typeface, recipe, metrics);

    if (const auto file = outputFolder / (recipe.name + ".fnt"); !description.save_file(file.c_str(), ""))
        throw SourceError(file, "cannot be written");
}

} // namespace brenlow
