/*
 * Computes rectangles from their edges and carries them through affine matrices.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace brenlow {

namespace {

Rect between(double left, double top, double right, double bottom) {
    // Edges that cross give size 0: spans 0..10 and 20..30 intersect as left 20, right 10, width
    // 0.
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

} // namespace

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still counts by its position: one at 0,0 united with {5, 5, 10, 10} gives
    // {0, 0, 15, 15}.
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Rect Matrix::apply(const Rect& rect) const {
    // The sides become two vectors, whose negative parts move the corner. A quarter turn (a=0,
    // b=1, c=-1, d=0) takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    // Must not be zero, so ask `isInvertible` first.
    const double determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace brenlow
