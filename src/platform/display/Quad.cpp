/*
 * Hands its rectangle and colour to the draw list on each draw.
 */
#include "platform/display/Quad.h"

#include "platform/display/DrawList.h"

namespace brenlow {

void Quad::draw(DrawList& list, const RenderState& state) const {
    list.addRectangle(state, _rect, _color);
}

} // namespace brenlow
