/*
 * Places a node in its parent and carries that placement through measuring, touching and drawing.
 * transform() combines position, scale, rotation and pivot; stageTransform() multiplies these
 * matrices up to the root, while render() and hitTest() apply them one level at a time on the way
 * down. Disposed nodes drop out of both.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Runtime.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brenlow {

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::alignPivot(double across, double down) {
    const Rect extent = localBounds();
    _pivot = {extent.x + extent.width * across, extent.y + extent.height * down};
}

void DisplayObject::centerPivotInPlace() {
    const Point center = localBounds().center();
    // The old pivot is still in force here. Setting the new one first would change the
    // transformation and make the object jump.
    setPosition(transform().apply(center));
    _pivot = center;
}

void DisplayObject::setWidth(double width) {
    // An object without extent keeps its scale, as no factor could reach the width. With a natural
    // width of 50 and a scale of -1, a width of 100 gives -2.
    if (const double natural = localBounds().width; natural > 0)
        _scale.x = std::copysign(width / natural, _scale.x);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        _scale.y = std::copysign(height / natural, _scale.y);
}

void DisplayObject::setAlpha(double alpha) {
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::setFilter(const std::optional<ColorMatrix>& filter) {
    _filter = filter ? std::make_unique<ColorMatrix>(*filter) : nullptr;
}

Stage* DisplayObject::stage() const {
    Sprite* root = _parent;
    while (root && root->_parent)
        root = root->_parent;
    // The climb starts at the parent, so the result is also null for an object without one.
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent)
        _parent->removeChild(*this);
    if (dispose)
        this->dispose();
}

Matrix DisplayObject::transform() const {
    Matrix matrix{.a = _scale.x, .d = _scale.y};
    if (_rotation != 0) {
        const double cos = std::cos(_rotation);
        const double sin = std::sin(_rotation);
        matrix = Matrix{cos, sin, -sin, cos} * matrix;
    }
    // This offset makes the pivot land on the position. With scale 2, pivot (10, 0) and position
    // (100, 50), the origin is (80, 50), and the pivot maps to 20 + 80 = 100 across.
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

Point DisplayObject::globalToLocal(Point point) const {
    const Matrix matrix = stageTransform();
    // A scale of zero cannot be undone, so every point then maps to the origin; hitTest() reports
    // no hit instead.
    return matrix.isInvertible() ? matrix.inverted().apply(point) : Point{};
}

DisplayObject* DisplayObject::hitTest(Point point) {
    if (!_isVisible || !_isTouchable || isDisposed())
        return nullptr;
    const Matrix matrix = transform();
    return matrix.isInvertible() ? hitTestLocal(matrix.inverted().apply(point)) : nullptr;
}

DisplayObject* DisplayObject::hitTestLocal(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::render(DrawList& list, const RenderState& inherited) const {
    if (!_isVisible || _alpha == 0 || isDisposed())
        return;
    // Alpha multiplies down the tree, but filters do not combine: an object's own filter replaces
    // the inherited one.
    draw(list, {.matrix = inherited.matrix * transform(),
                .alpha = inherited.alpha * _alpha,
                .clip = inherited.clip,
                .filter = _filter ? _filter.get() : inherited.filter});
}

void DisplayObject::dispose() {
    if (isDisposed())
        return;
    // The owning pointer handed over here keeps the object in memory if a later step drops the
    // last other one. Expiring before onDispose() makes a nested dispose() return at once.
    runtime().keepUntilIdle(weak_from_this().lock());
    expire();
    onDispose();
    disposeChildren();
    removeEventListeners();
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

} // namespace brenlow
