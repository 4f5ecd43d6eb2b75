/*
 * Keeps bitmaps as pages that reach the GPU on first use, and makes textures that show regions of
 * them. Recolouring a texture goes through its page, which remembers each recoloured region, so
 * equal requests share one page and one upload. Drawing and filtering change a page even through a
 * const pointer, since its bitmap, device copy and cache are mutable.
 */
#include "platform/display/Texture.h"

#include <stdexcept>

namespace brenlow {

// The area is read from `_bitmap` because the parameter has already been moved from. It stays
// valid after the bitmap is let go.
TexturePage::TexturePage(std::shared_ptr<const Bitmap> bitmap)
    : _bitmap(std::move(bitmap)),
      _area{0, 0, static_cast<double>(_bitmap->width), static_cast<double>(_bitmap->height)} {}

DeviceTexture& TexturePage::deviceTexture() const {
    if (!_deviceTexture)
        _deviceTexture = graphicsDevice().upload(*_bitmap);
    if (!_keepsBitmap)
        _bitmap.reset();
    return *_deviceTexture;
}

const std::shared_ptr<const TexturePage>& TexturePage::filtered(const Rect& region,
                                                                const ColorMatrix& filter) const {
    for (const Filtered& entry : _filtered)
        if (entry.region == region && entry.filter == filter)
            return entry.page;

    // This comes after the cache lookup, so a filter made earlier still works once the bitmap is
    // gone.
    if (!_keepsBitmap)
        throw std::logic_error("A page that is kept only on the device cannot be filtered.");
    const auto copy =
        std::make_shared<Bitmap>(static_cast<int>(region.width), static_cast<int>(region.height));
    for (int y = 0; y < copy->height; ++y)
        for (int x = 0; x < copy->width; ++x)
            copy->at(x, y) =
                filter.apply(_bitmap->at(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y));
    _filtered.push_back({region, filter, std::make_shared<TexturePage>(copy)});
    // The reference points into the vector and lasts only until another filter is added;
    // `Texture::filtered` copies the pointer at once.
    return _filtered.back().page;
}

Texture Texture::fromBitmap(const std::shared_ptr<const Bitmap>& bitmap, double scale) {
    if (!bitmap)
        return {};
    const auto page = std::make_shared<TexturePage>(bitmap);
    // A bitmap 200 pixels wide at scale 2 is 100 logical pixels wide.
    const Point size{page->area().width / scale, page->area().height / scale};
    return {page, page->area(), {0, 0, size.x, size.y}, size};
}

Texture Texture::filtered(const ColorMatrix& filter) const {
    return {_page->filtered(_region, filter), {0, 0, _region.width, _region.height}, _content, _size};
}

} // namespace brenlow
