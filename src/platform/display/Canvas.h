#pragma once

#include "platform/display/Texture.h"

#include <span>

namespace brenlow {

struct Paint {
    Color color = 0x000000;
    double alpha = 1;
};

/// Smooth-edged vector drawing into a texture. Lengths are logical pixels.
class Canvas {
public:
    /// `scale` is pixels to the logical pixel; the stage's content scale factor gives the screen's
    /// resolution.
    Canvas(double width, double height, double scale);

    void fillRect(const Rect& rect, const Paint& paint) { fillRoundedRect(rect, 0, paint); }
    void fillRoundedRect(const Rect& rect, double radius, const Paint& paint);
    /// The outline lies inside the rectangle.
    void strokeRoundedRect(const Rect& rect, double radius, double thickness, const Paint& paint);
    /// One line through the points, with round joins and ends.
    void strokeLine(std::span<const Point> points, double thickness, const Paint& paint);

    Texture toTexture() const;

private:
    /// Calls visit(x, y, centre) for the pixels in and around a logical area.
    template <class Visit>
    void forEachPixel(const Rect& area, const Visit& visit) const;
    /// `distance` is from the shape's edge, negative inside.
    void blend(int x, int y, double distance, const Paint& paint);

    Point _size;
    Bitmap _bitmap;
    Point _scale;
};

} // namespace brenlow
