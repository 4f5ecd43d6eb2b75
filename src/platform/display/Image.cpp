/*
 * Measures and draws the whole texture from the object's own origin, handing tint and smoothing on
 * to the draw list.
 */
#include "platform/display/Image.h"

#include "platform/display/DrawList.h"

namespace brenlow {

Rect Image::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, _texture.width(), _texture.height()});
}

void Image::draw(DrawList& list, const RenderState& state) const {
    list.addPicture(state, _texture, _tint, _isSmoothed);
}

} // namespace brenlow
