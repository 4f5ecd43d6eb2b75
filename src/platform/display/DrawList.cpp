/*
 * Collects rectangles, pictures and glyphs as quads, grouped into batches that share a page, a
 * smoothing mode and a clip. The three public methods settle colour and placement, then addQuad()
 * transforms the quad, drops what cannot be seen and appends four vertices to the batch that
 * batchFor() chooses. Fewer batches are the aim, but a quad must never slip beneath something
 * drawn before it that it overlaps.
 */
#include "platform/display/DrawList.h"

#include <cmath>

namespace brenlow {

namespace {

// With a flat colour, or the white glyphs of a font, filtering the vertex colour is enough.
Rgba paint(const RenderState& state, Color color) {
    const Rgba plain = Rgba::of(color, state.alpha);
    return state.filter ? state.filter->apply(plain) : plain;
}

// Tells whether a quad of the batch may overlap the bounds. A quad is ruled out only when all four
// corners lie beyond the same side, so a turned quad that merely passes near a corner can still
// count. That errs towards an extra batch, not a wrong order. Sharing an edge is no overlap.
bool covers(const DrawList::Batch& batch, const Rect& bounds) {
    if (!batch.bounds.intersects(bounds))
        return false;
    for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
        const auto corners = std::span(batch.vertices).subspan(i, 4);
        const auto allCorners = [&](auto isOutside) {
            return isOutside(corners[0]) && isOutside(corners[1]) && isOutside(corners[2]) &&
                   isOutside(corners[3]);
        };
        if (!allCorners([&](const Vertex& corner) { return corner.x <= bounds.x; }) &&
            !allCorners([&](const Vertex& corner) { return corner.x >= bounds.right(); }) &&
            !allCorners([&](const Vertex& corner) { return corner.y <= bounds.y; }) &&
            !allCorners([&](const Vertex& corner) { return corner.y >= bounds.bottom(); }))
            return true;
    }
    return false;
}

} // namespace

void DrawList::addRectangle(const RenderState& state, const Rect& rect, Color color) {
    addQuad(state, rect, {}, paint(state, color), true);
}

void DrawList::addPicture(const RenderState& state, const Texture& texture, Color tint, bool smoothing) {
    if (!texture)
        return;
    const Rgba color = Rgba::of(tint, state.alpha);
    // A picture's own pixels are filtered, so the tint goes in unfiltered here.
    if (state.filter)
        addQuad(state, texture.content(), texture.filtered(*state.filter), color, smoothing);
    else
        addQuad(state, texture.content(), texture, color, smoothing);
}

void DrawList::addGlyph(const RenderState& state, const Texture& glyph, Point position, double scale,
                        Color color) {
    constexpr double kTolerance = 0.01;
    // Every glyph of a line lies the same fraction of a pixel off, and a centred line often half a pixel:
    // so that all its glyphs go the same way, the point where they tip over is not a half.
    const auto offWholePixel = [](double at) { return std::floor(at + 0.5 + kTolerance) - at; };
    const Rect rect{position.x + glyph.content().x * scale, position.y + glyph.content().y * scale,
                    glyph.content().width * scale, glyph.content().height * scale};
    RenderState placed = state;
    const Rect onScreen = state.matrix.apply(rect);
    // Only a glyph shown at one page pixel to one screen pixel is moved, and each axis is judged
    // alone, so scaled glyphs keep their exact place. A left edge at 10.4 moves to 10, and one at
    // 10.5 or 10.495 moves to 11.
    if (std::abs(onScreen.width - glyph.region().width) < kTolerance)
        placed.matrix.tx += offWholePixel(onScreen.x);
    if (std::abs(onScreen.height - glyph.region().height) < kTolerance)
        placed.matrix.ty += offWholePixel(onScreen.y);
    addQuad(placed, rect, glyph, paint(state, color), true);
}

void DrawList::addQuad(const RenderState& state, const Rect& rect, const Texture& texture, Rgba color,
                       bool smoothing) {
    // Leaving before batchFor() also keeps unseen quads from opening a batch or widening one.
    const Rect bounds = state.matrix.apply(rect);
    if (bounds.isEmpty() || !bounds.intersects(state.clip))
        return;

    const TexturePage* page = texture.page().get();
    // Texture coordinates are fractions of the page: pixels 64 to 128 on a page 256 wide become
    // 0.25 to 0.5. Without a page they are all zero.
    const Rect uv =
        page ? Matrix{.a = 1.0 / page->area().width, .d = 1.0 / page->area().height}.apply(texture.region())
             : Rect{};
    auto& vertices = batchFor(page, smoothing, state.clip, bounds).vertices;
    // The corners go top left, top right, bottom left, bottom right. covers() relies on each quad
    // being four vertices in a row.
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point at =
            state.matrix.apply(Point{rect.x + corner.x * rect.width, rect.y + corner.y * rect.height});
        vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), color,
                            static_cast<float>(uv.x + corner.x * uv.width),
                            static_cast<float>(uv.y + corner.y * uv.height)});
    }
}

DrawList::Batch& DrawList::batchFor(const TexturePage* page, bool smoothing, const Rect& clip,
                                    const Rect& bounds) {
    // A quad may join an earlier batch as long as it touches nothing that is drawn in between.
    for (std::size_t i = _count; i-- > 0;) {
        Batch& batch = _batches[i];
        // The match is tested before the overlap, because quads within one batch keep their order.
        // If text, a picture and more text follow each other, the later text joins the first batch
        // only when it is clear of the picture.
        if (batch.page == page && batch.smoothing == smoothing && batch.clip == clip) {
            batch.bounds = batch.bounds.united(bounds);
            return batch;
        }
        if (covers(batch, bounds))
            break;
    }

    // Entries from _count on are left from earlier use and are taken again before the list grows,
    // so every field has to be set anew.
    if (_count == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.page = page;
    batch.smoothing = smoothing;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch;
}

} // namespace brenlow
