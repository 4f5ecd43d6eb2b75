#pragma once

#include "platform/display/Texture.h"

#include <span>

namespace brenlow {

/// What an object inherits from those that hold it.
struct RenderState {
    /// From the object's own space to device pixels.
    Matrix matrix;
    double alpha = 1;
    /// In device pixels.
    Rect clip;
    const ColorMatrix* filter = nullptr;
};

struct Vertex {
    float x, y;
    Rgba color;
    float u, v;
};

/// One frame as quads in device pixels, gathered into as few draw calls as their overlaps allow.
class DrawList {
public:
    struct Batch {
        /// Null for plain colour.
        const TexturePage* page = nullptr;
        bool smoothing = true;
        Rect clip;
        /// Four a quad: top left, top right, bottom left, bottom right.
        std::vector<Vertex> vertices;
        Rect bounds;
    };

    void clear() { _count = 0; }

    void addRectangle(const RenderState& state, const Rect& rect, Color color);
    void addPicture(const RenderState& state, const Texture& texture, Color tint, bool smoothing);
    /// A white shape painted in `color`. At its natural size it is moved onto whole pixels, to stay crisp.
    void addGlyph(const RenderState& state, const Texture& glyph, Point position, double scale, Color color);

    std::span<const Batch> batches() const { return {_batches.data(), _count}; }

private:
    void addQuad(const RenderState& state, const Rect& rect, const Texture& texture, Rgba color,
                 bool smoothing);
    Batch& batchFor(const TexturePage* page, bool smoothing, const Rect& clip, const Rect& bounds);

    /// Batches beyond `_count` are spare, and keep their memory from frame to frame.
    std::vector<Batch> _batches;
    std::size_t _count = 0;
};

} // namespace brenlow
