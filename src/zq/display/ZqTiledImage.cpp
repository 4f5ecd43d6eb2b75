/*
 * Lays copies of one texture side by side, starting at 0.
 */
#include "zq/display/ZqTiledImage.h"

#include "platform/display/Image.h"

namespace brenlow {

ZqTiledImage::ZqTiledImage(const Texture& texture, int width, int /*height*/) {
    const auto addTile = [&](int x) {
        const auto tile = add<Image>(texture);
        tile->setX(x);
        tile->setSmoothing(false);
    };
    addTile(0);
    double step = texture.width();
    // A texture 10 wide and a width of 25 give tiles at 0, 10, 20 and 30. Below a width of 1 only
    // the first tile is laid.
    for (int x = 0; x < width && step >= 1; step = texture.width() + 0.5) {
        x = static_cast<int>(x + step);
        addTile(x);
    }
}

} // namespace brenlow
