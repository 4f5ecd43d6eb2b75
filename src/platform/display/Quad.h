/*
 * A coloured rectangle whose own width and height are set once, while its colour may change.
 */
#pragma once

#include "platform/display/DisplayObject.h"

namespace brenlow {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color) : _rect{0, 0, width, height}, _color(color) {}

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

protected:
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(_rect); }
    void draw(DrawList& list, const RenderState& state) const override;

private:
    // Both bounds and drawing use this, so they agree.
    Rect _rect;
    Color _color;
};

} // namespace brenlow
