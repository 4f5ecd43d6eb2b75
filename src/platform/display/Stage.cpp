/*
 * Maps the logical stage to a window and routes pointer input to the objects under it. A touch
 * belongs to the object that it began on: its moves and its end go there wherever the finger is by
 * then. Hovering is tracked apart, as a single contact. Contacts share ownership of their targets,
 * so a target that leaves the tree stays valid until its contact ends.
 */
#include "platform/display/Stage.h"

#include "platform/core/Runtime.h"
#include "platform/display/DrawList.h"

#include <stdexcept>

namespace brenlow {

namespace {

constexpr int kHoverId = -1;

} // namespace

Stage::Stage(Point screenSize)
    : _screenSize(screenSize), _logicalSize(screenSize), _viewport{0, 0, screenSize.x, screenSize.y} {}

void Stage::fit(Point logicalSize, const Rect& viewport) {
    _logicalSize = logicalSize;
    _viewport = viewport;
}

Matrix Stage::windowTransform(Point windowSize) const {
    // The smaller ratio shows the whole screen. A 100 by 50 screen in a 300 by 100 window gets a
    // zoom of 2 and margins of 50 at left and right.
    const double zoom = std::min(windowSize.x / _screenSize.x, windowSize.y / _screenSize.y);
    const Point margin = (windowSize - _screenSize * zoom) * 0.5;
    const Matrix screenToWindow{zoom, 0, 0, zoom, margin.x, margin.y};
    return screenToWindow *
           Matrix{contentScaleFactor(), 0, 0, _viewport.height / _logicalSize.y, _viewport.x, _viewport.y};
}

void Stage::drawInto(DrawList& list, Point windowSize) const {
    const Matrix matrix = windowTransform(windowSize);
    list.clear();
    render(list, {.matrix = matrix, .clip = matrix.apply(Rect{0, 0, _logicalSize.x, _logicalSize.y})});
}

void Stage::hover(Point position) {
    const auto target = objectAt(position);
    if (target != _hovered.target)
        endHover();
    // Set after endHover, which empties it, and before the event, so that listeners find it up to
    // date.
    _hovered = {target, position};
    if (target)
        target->dispatchEvent(TouchEvent(TouchPhase::Hover, kHoverId, position));
}

void Stage::endHover() {
    if (const Contact left = std::exchange(_hovered, {}); left.target)
        left.target->dispatchEvent(TouchEvent(TouchPhase::HoverEnded, kHoverId, left.position));
}

// An id that is still down is ignored. A touch that hits nothing is not stored, so its moves and
// its end go unheard.
void Stage::beginTouch(int id, Point position) {
    if (_touches.contains(id))
        return;
    if (const auto target = objectAt(position)) {
        _touches[id] = {target, position};
        target->dispatchEvent(TouchEvent(TouchPhase::Began, id, position));
    }
}

void Stage::moveTouch(int id, Point position) {
    const auto found = _touches.find(id);
    if (found == _touches.end())
        return;
    found->second.position = position;
    // The copied pointer keeps the target alive even if a listener ends this touch. A target that
    // has been hidden or removed misses the moves but stays recorded for the end.
    if (const auto target = found->second.target; takesTouches(*target))
        target->dispatchEvent(TouchEvent(TouchPhase::Moved, id, position));
}

void Stage::endTouch(int id, Point position) {
    // Taken out before the event, so a listener finds the touch gone. The last argument is true
    // when the target can no longer take touches, as it is for cancelled ones.
    if (const auto ended = _touches.extract(id)) {
        DisplayObject& target = *ended.mapped().target;
        target.dispatchEvent(TouchEvent(TouchPhase::Ended, id, position, !takesTouches(target)));
    }
}

void Stage::cancelTouches() {
    endHover();
    // The map is swapped out first, as listeners may begin or end touches during the loop.
    for (const auto& [id, contact] : std::exchange(_touches, {}))
        contact.target->dispatchEvent(TouchEvent(TouchPhase::Ended, id, contact.position, true));
}

bool Stage::wantsHandCursor() const {
    if (!_hovered.target || !takesTouches(*_hovered.target))
        return false;
    for (const DisplayObject* each = _hovered.target.get(); each; each = each->parent())
        if (each->showsHandCursor())
            return true;
    return false;
}

std::shared_ptr<DisplayObject> Stage::objectAt(Point position) {
    // Children may reach beyond the logical area, but are not hit there.
    DisplayObject* hit =
        Rect{0, 0, _logicalSize.x, _logicalSize.y}.contains(position) ? hitTest(position) : nullptr;
    return hit ? std::static_pointer_cast<DisplayObject>(hit->shared_from_this()) : nullptr;
}

bool Stage::takesTouches(const DisplayObject& object) const {
    for (const DisplayObject* each = &object; each; each = each->parent())
        if (!each->isTouchable() || !each->isVisible() || each->isDisposed())
            return false;
    return contains(object);
}

Stage& mainStage() {
    if (auto* stage = runtime().find<Stage>())
        return *stage;
    throw std::logic_error("There is no stage.");
}

} // namespace brenlow
