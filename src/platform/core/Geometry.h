/*
 * Plain value types for points, upright rectangles and affine matrices, with y growing from `y` to
 * `bottom()`. A rectangle stores its corner and size and derives the far edges on demand, so
 * moving it needs no other update. Comparisons are exact, with no tolerance for rounding.
 */
#pragma once

namespace brenlow {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const {
        // The left and top edges belong to the rectangle, the right and bottom ones do not, so a
        // point on the border of two adjoining rectangles is in one of them.
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    bool intersects(const Rect& other) const {
        // Touching is not enough: 0..10 and 10..15 do not intersect. A rectangle of no size
        // strictly inside another does, though it contains no point.
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    Rect inflated(double margin) const {
        // A negative margin shrinks and is not clamped: width 4 with margin -3 becomes -2, which
        // `isEmpty` reports as empty.
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine transformation: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    // The defaults are the identity, which leaves points where they are.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    bool isInvertible() const { return a * d != b * c; }
    Matrix inverted() const;

    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // The inner offset passes through the outer matrix: an outer scale of 2 turns an inner
        // `tx` of 3 into 6, while swapping the two leaves it at 3.
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace brenlow
