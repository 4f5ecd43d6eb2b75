#pragma once

#include "platform/display/DisplayObject.h"

namespace brenlow {

class BitmapFont;
class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// What becomes of a line that is wider than its box.
enum class TextFit {
    /// It goes on in the next line.
    Wrap,
    /// The text is drawn smaller, about the middle of its first line.
    Shrink,
    /// It is cut short with an ellipsis.
    Ellipsis,
    /// It runs out of the box.
    Overflow,
};

struct TextFormat {
    /// A name in the `FontRegistry`.
    std::string_view font;
    double size = 15;
    Color color = 0x000000;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Top;
    TextFit fit = TextFit::Wrap;
    /// Extra space between lines.
    double leading = 0;
};

/// UTF-8 text in a bitmap font, laid out in a box. The box is the field's extent. It starts untouchable.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, const TextFormat& format);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    Color color() const { return _format.color; }
    void setColor(Color color) { _format.color = color; }

    /// Where the lines lie, in the field's own space.
    const Rect& textBounds() const { return _textBounds; }
    int numLines() const { return _numLines; }
    /// Whether text that should stay in its box is too wide for it, or has more lines than it holds.
    bool overflows() const;

protected:
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(_box); }
    void draw(DrawList& list, const RenderState& state) const override;

private:
    struct PlacedGlyph {
        const Texture* texture;
        Point position;
    };

    void layOut();

    Rect _box;
    std::string _text;
    TextFormat _format;
    std::shared_ptr<const BitmapFont> _font;

    std::vector<PlacedGlyph> _glyphs;
    /// Logical pixels to a pixel of the font's page.
    double _scale = 1;
    Rect _textBounds;
    int _numLines = 0;
};

} // namespace brenlow
