/*
 * Draws shapes by distance: for each pixel near a shape, the fill and stroke methods work out how
 * far its centre lies from the shape's edge, and blend() turns that into coverage and mixes the
 * colour in. forEachPixel() converts between logical lengths, in which shapes are given, and the
 * pixels of the bitmap. Shapes pile up in the order of the calls, and toTexture() takes a copy of
 * what has been drawn so far.
 */
#include "platform/display/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brenlow {

namespace {

// The result is negative inside. For a 100 x 40 rectangle at the origin with radius 10, the point
// (100, 20) has across 10 and down -10, which gives 10 + 0 - 10 = 0, on the edge. The centre has
// -40 and -10, which gives 0 - 10 - 10 = -20.
double distanceToRoundedRect(Point point, const Rect& rect, double radius) {
    const double across = std::abs(point.x - rect.center().x) - rect.width / 2 + radius;
    const double down = std::abs(point.y - rect.center().y) - rect.height / 2 + radius;
    return std::hypot(std::max(across, 0.0), std::max(down, 0.0)) + std::min(std::max(across, down), 0.0) -
           radius;
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    const double lengthSquared = along.x * along.x + along.y * along.y;
    // A segment of no length counts as its starting point, which avoids a division by zero.
    const double share = lengthSquared > 0 ? (offset.x * along.x + offset.y * along.y) / lengthSquared : 0;
    const Point away = offset - along * std::clamp(share, 0.0, 1.0);
    return std::hypot(away.x, away.y);
}

int pixelsFor(double length, double scale) {
    return static_cast<int>(std::clamp<long>(std::lround(length * scale), 1, kMaxImageSide));
}

} // namespace

// The scale is taken again from the rounded bitmap, so that the logical size covers it exactly: a
// width of 10.3 at scale 1.5 gives 15 pixels and a true scale of 15 / 10.3. Width and height must
// be above zero, and _bitmap must stay declared before _scale.
Canvas::Canvas(double width, double height, double scale)
    : _size{width, height},
      _bitmap(pixelsFor(width, scale), pixelsFor(height, scale)),
      _scale{_bitmap.width / width, _bitmap.height / height} {}

template <class Visit>
void Canvas::forEachPixel(const Rect& area, const Visit& visit) const {
    const Rect whole{0, 0, static_cast<double>(_bitmap.width), static_cast<double>(_bitmap.height)};
    // The two extra pixels leave room for the fringe that blend() paints outside a shape. The
    // intersection keeps every visited pixel within the bitmap.
    const Rect pixels = Matrix{.a = _scale.x, .d = _scale.y}.apply(area).inflated(2).intersected(whole);
    if (pixels.isEmpty())
        return;
    // Pixels are sampled at their centres: at scale 2, pixel 3 stands for the logical position
    // 1.75.
    for (int y = static_cast<int>(pixels.y); y < static_cast<int>(pixels.bottom()); ++y)
        for (int x = static_cast<int>(pixels.x); x < static_cast<int>(pixels.right()); ++x)
            visit(x, y, Point{(x + 0.5) / _scale.x, (y + 0.5) / _scale.y});
}

void Canvas::fillRoundedRect(const Rect& rect, double radius, const Paint& paint) {
    forEachPixel(
        rect, [&](int x, int y, Point at) { blend(x, y, distanceToRoundedRect(at, rect, radius), paint); });
}

void Canvas::strokeRoundedRect(const Rect& rect, double radius, double thickness, const Paint& paint) {
    forEachPixel(rect, [&](int x, int y, Point at) {
        // This makes a band out of the filled shape. With thickness 4, distances of 0 and -4 both
        // become 0, the band's two edges, and -2 becomes -2, its middle.
        blend(x, y, std::abs(distanceToRoundedRect(at, rect, radius) + thickness / 2) - thickness / 2, paint);
    });
}

void Canvas::strokeLine(std::span<const Point> points, double thickness, const Paint& paint) {
    // The nearest segment decides each pixel, so that joins are painted once.
    std::vector<double> nearest(_bitmap.pixels.size(), std::numeric_limits<double>::infinity());
    const auto nearestAt = [&](int x, int y) -> double& {
        return nearest[static_cast<std::size_t>(y) * _bitmap.width + x];
    };
    // The first round joins the first point to itself, so that a single point still draws a round
    // dot. Pixels that no segment reaches stay at infinity, and blend() skips them.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point from = points[i > 0 ? i - 1 : 0];
        const Point to = points[i];
        forEachPixel(Rect{from.x, from.y}.united({to.x, to.y}).inflated(thickness / 2),
                     [&](int x, int y, Point at) {
                         nearestAt(x, y) = std::min(nearestAt(x, y), distanceToSegment(at, from, to));
                     });
    }
    forEachPixel({0, 0, _size.x, _size.y},
                 [&](int x, int y, Point) { blend(x, y, nearestAt(x, y) - thickness / 2, paint); });
}

Texture Canvas::toTexture() const {
    // The page has the bitmap's pixels, while the returned texture spreads them over the logical
    // size: 200 pixels over 100 units at scale 2.
    const Texture pixels = Texture::fromBitmap(std::make_shared<Bitmap>(_bitmap.clone()), 1);
    return {pixels.page(), pixels.region(), {0, 0, _size.x, _size.y}, _size};
}

void Canvas::blend(int x, int y, double distance, const Paint& paint) {
    constexpr double kFringePixels = 2;
    const double pixels = distance * _scale.x;
    Rgba& below = _bitmap.at(x, y);
    if (pixels > kFringePixels)
        return;
    // Clear pixels beside a shape take its colour, so that filtering shows no dark fringe.
    const Rgba above = Rgba::of(paint.color, paint.alpha * std::clamp(0.5 - pixels, 0.0, 1.0));
    // Besides keeping the colour of the fringe, this return ensures that the alpha divided by
    // below is above zero.
    if (below.a == 0) {
        below = above;
        return;
    }
    // Colours are weighted by the new paint's share of the combined alpha. Alpha 128 over an
    // opaque pixel stays at 255, with a share of about 0.5.
    const double alpha = above.a + below.a * (1 - above.a / 255.0);
    const auto mix = [share = above.a / alpha](double under, double over) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(under, over, share)));
    };
    below = {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b),
             static_cast<std::uint8_t>(std::lround(alpha))};
}

} // namespace brenlow
