/*
 * Stands an image on its bottom left corner and turns its y into a depth among the walkers.
 */
#include "icecream/street/backgrounds/BackgroundObject.h"

#include "zq/maths/Math2.h"

namespace brenlow {

BackgroundObject::BackgroundObject(const Texture& texture) : Image(texture) {
    setPivot(0, texture.height());
}

void BackgroundObject::setY(double y) {
    Image::setY(y);
    // With y 200 and an offset of 2 this stores 202000.
    _renderDepth = Math2::toInt((y + _depthOffset) * kDepthPerPixel);
}

} // namespace brenlow
