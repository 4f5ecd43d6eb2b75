/*
 * Lays the text out when it is set, and on drawing only replays the placed glyphs. Layout decodes
 * the text, breaks it into lines in the font's own pixels, chooses a scale and then places each
 * glyph in the field's space. The colour is read on drawing, so changing it needs no new layout.
 * Placed glyphs point to textures that belong to the font, which the field holds for as long as it
 * lives.
 */
#include "platform/display/TextField.h"

#include "platform/core/Text.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DrawList.h"

namespace brenlow {

namespace {

using Line = std::u32string;

// Kerning belongs to a pair, so the last character has none.
double advanceAt(const BitmapFont& font, std::u32string_view line, std::size_t index) {
    return font.glyph(line[index]).advance +
           (index + 1 < line.size() ? font.kerning(line[index], line[index + 1]) : 0);
}

double measure(const BitmapFont& font, std::u32string_view line) {
    double width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += advanceAt(font, line, i);
    return width;
}

/// How many of the first characters fit.
std::size_t fittingLength(const BitmapFont& font, std::u32string_view line, double room) {
    // Keeps rounding from pushing out a character that just fits.
    constexpr double kSlack = 1e-6;
    std::size_t length = 0;
    for (double pen = 0; length < line.size() && pen + font.glyph(line[length]).advance <= room + kSlack;
         ++length)
        pen += advanceAt(font, line, length);
    return length;
}

/// Breaks at blanks, and within a word only when that is too long for a line by itself.
void wrap(const BitmapFont& font, std::u32string_view paragraph, double room, std::vector<Line>& lines) {
    // Runs at least once, so an empty paragraph still yields an empty line.
    do {
        std::size_t length = fittingLength(font, paragraph, room);
        if (length < paragraph.size()) {
            // The search begins at the first character that did not fit, as a blank there means
            // that the word before it fits whole. With room for two characters, "ab cd" breaks at
            // index 2 into "ab" and "cd".
            const std::size_t blank = paragraph.rfind(U' ', length);
            // At least one character is taken, or a box narrower than a glyph would keep the loop
            // running forever.
            length = blank != Line::npos && blank > 0 ? blank : std::max<std::size_t>(length, 1);
        }
        lines.emplace_back(paragraph.substr(0, length));
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

Line shortened(const BitmapFont& font, std::u32string_view line, double room) {
    constexpr std::u32string_view kEllipsis = U"…";
    if (fittingLength(font, line, room) == line.size())
        return Line(line);
    // When the ellipsis alone is wider than the room, no character fits and it stands by itself.
    return Line(line.substr(0, fittingLength(font, line, room - measure(font, kEllipsis)))).append(kEllipsis);
}

std::vector<Line> breakIntoLines(const BitmapFont& font, std::u32string_view text, double room, TextFit fit) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        // The extra one skips the line break. A break at the very end therefore adds no line,
        // while two in a row leave an empty one.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        if (fit == TextFit::Wrap)
            wrap(font, paragraph, room, lines);
        else
            lines.push_back(fit == TextFit::Ellipsis ? shortened(font, paragraph, room) : Line(paragraph));
    }
    return lines;
}

/// The share of the spare room that lies before the text.
template <class Align>
double shareBefore(Align align) {
    // Relies on the order of both enums: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextField::TextField(double width, double height, std::string_view text, const TextFormat& format)
    : _box{0, 0, width, height}, _text(text), _format(format), _font(FontRegistry::inst().get(format.font)) {
    // The view may not outlive the caller's string, and the font itself is already held.
    _format.font = {};
    setTouchable(false);
    layOut();
}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    layOut();
}

bool TextField::overflows() const {
    constexpr double kSlack = 0.5;
    // The height counts only from the second line on, so a single line taller than its box does
    // not overflow.
    return _format.fit != TextFit::Overflow && (_textBounds.width > _box.width + kSlack ||
                                                (_numLines > 1 && _textBounds.height > _box.height + kSlack));
}

void TextField::layOut() {
    const double fullScale = _format.size / _font->size();
    std::u32string text = decodeUtf8(_text);
    std::erase(text, U'\r');
    // The room is converted to the font's pixels: a box 100 wide, at size 15 in a font of size 30,
    // offers 200.
    const std::vector<Line> lines = breakIntoLines(*_font, text, _box.width / fullScale, _format.fit);

    double widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, measure(*_font, line));
    // In that example a widest line of 400 would take 200, so Shrink lowers the scale from 0.5 to
    // 100 / 400 = 0.25.
    _scale =
        _format.fit == TextFit::Shrink && widest * fullScale > _box.width ? _box.width / widest : fullScale;
    _numLines = static_cast<int>(lines.size());

    const double lineHeight = _font->lineHeight() * fullScale;
    // Leading lies only between lines; without any line the subtraction could go below zero.
    const double height = std::max(0.0, _numLines * (lineHeight + _format.leading) - _format.leading);
    const auto leftOf = [&](double width) {
        return (_box.width - width * _scale) * shareBefore(_format.hAlign);
    };
    _textBounds = {leftOf(widest), (_box.height - height) * shareBefore(_format.vAlign), widest * _scale,
                   height};

    _glyphs.clear();
    // Lines keep their full height when the text shrinks, so half of what is freed goes above it.
    Point pen{0, _textBounds.y + (lineHeight - _font->lineHeight() * _scale) / 2};
    for (const Line& line : lines) {
        pen.x = leftOf(measure(*_font, line));
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Blanks and glyphs without a picture only move the pen.
            if (const Texture& texture = _font->glyph(line[i]).texture; texture && line[i] != U' ')
                _glyphs.push_back({&texture, pen});
            pen.x += advanceAt(*_font, line, i) * _scale;
        }
        pen.y += lineHeight + _format.leading;
    }
}

void TextField::draw(DrawList& list, const RenderState& state) const {
    for (const PlacedGlyph& glyph : _glyphs)
        list.addGlyph(state, *glyph.texture, glyph.position, _scale, _format.color);
}

} // namespace brenlow
