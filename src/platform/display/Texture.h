#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/ColorMatrix.h"
#include "platform/display/GraphicsDevice.h"

#include <vector>

namespace brenlow {

/// A bitmap and its copy on the GPU, made when it is first drawn.
class TexturePage {
public:
    explicit TexturePage(std::shared_ptr<const Bitmap> bitmap);

    /// In pixels.
    const Rect& area() const { return _area; }
    DeviceTexture& deviceTexture() const;
    /// Lets go of the bitmap as soon as the GPU has its copy. Such a page cannot be filtered.
    void keepOnlyOnDevice() const { _keepsBitmap = false; }
    /// A page that holds only `region`, recoloured. It is kept for as long as this page.
    const std::shared_ptr<const TexturePage>& filtered(const Rect& region, const ColorMatrix& filter) const;

private:
    struct Filtered {
        Rect region;
        ColorMatrix filter;
        std::shared_ptr<const TexturePage> page;
    };

    mutable std::shared_ptr<const Bitmap> _bitmap;
    Rect _area;
    mutable bool _keepsBitmap = true;
    mutable std::unique_ptr<DeviceTexture> _deviceTexture;
    mutable std::vector<Filtered> _filtered;
};

/// A picture: a region of a page, of which it shares ownership. Cheap to copy. The default one is null: it
/// has no size and draws nothing.
class Texture {
public:
    Texture() = default;
    /// A whole bitmap with `scale` pixels to the logical pixel; null for a null bitmap.
    static Texture fromBitmap(const std::shared_ptr<const Bitmap>& bitmap, double scale);
    /// `region` is in the page's pixels. It covers `content` of a frame of `size`, both in logical pixels.
    Texture(std::shared_ptr<const TexturePage> page, const Rect& region, const Rect& content, Point size)
        : _page(std::move(page)), _region(region), _content(content), _size(size) {}

    explicit operator bool() const { return _page != nullptr; }
    bool operator==(const Texture&) const = default;

    /// In logical pixels, trimmed margins included.
    double width() const { return _size.x; }
    double height() const { return _size.y; }

    const std::shared_ptr<const TexturePage>& page() const { return _page; }
    const Rect& region() const { return _region; }
    const Rect& content() const { return _content; }
    Texture filtered(const ColorMatrix& filter) const;

private:
    std::shared_ptr<const TexturePage> _page;
    Rect _region;
    Rect _content;
    Point _size;
};

} // namespace brenlow
