#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace brenlow {

/// One texture repeated in a row, on whole pixels, until a tile starts at or beyond `width`.
class ZqTiledImage : public Sprite {
public:
    /// The strip is as high as the texture, whatever `height` says.
    ZqTiledImage(const Texture& texture, int width, int height = 0);
};

} // namespace brenlow
