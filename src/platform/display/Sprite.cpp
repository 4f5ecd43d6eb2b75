/*
 * Keeps an ordered list of shared children in step with each child's parent pointer, and passes
 * drawing, measuring, hit tests, disposal and stage events down the tree. Adding and removing
 * settle the list and the pointer before an event goes out, so listeners see a finished tree. The
 * loops that remove, dispose or broadcast run on a copy of the list, because the calls they make
 * may change it.
 */
#include "platform/display/Sprite.h"

#include "platform/core/Runtime.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"

#include <stdexcept>

namespace brenlow {

Sprite::~Sprite() {
    // A child that somebody still holds must not call back into what held it.
    for (const auto& child : _children) {
        child->_parent = nullptr;
        child->expire();
    }
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Walks up from this sprite. Meeting the child there means that the new link would close a
    // loop, and walks along the parents would never end.
    for (const Sprite* holder = this; holder; holder = holder->_parent)
        if (holder == child.get())
            throw std::logic_error("An object cannot be added to itself or to one of its children.");

    // Moving a child within its own parent raises no stage events. The index counts the list
    // without the child: moving A in A, B, C to index 1 gives B, A, C.
    const bool isRestacked = child->_parent == this;
    if (isRestacked)
        std::erase(_children, child);
    else
        child->removeFromParent();

    DisplayObject& added = *child;
    // The index is limited only now, as taking the child out may have shortened the list; addChild
    // passes the size from before.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                     std::move(child));
    added._parent = this;
    if (isDisposed())
        added.dispose();
    else if (!isRestacked && isOnStage())
        added.broadcast(Event::ADDED_TO_STAGE);
}

void Sprite::removeChild(DisplayObject& child, bool dispose) {
    if (child._parent != this)
        return;
    const bool wasOnStage = isOnStage();
    const auto place = _children.begin() + childIndex(child);
    // Erasing may drop the list's last reference while `child` is still used below, so the runtime
    // is given one first.
    runtime().keepUntilIdle(*place);
    _children.erase(place);
    child._parent = nullptr;
    if (wasOnStage)
        child.broadcast(Event::REMOVED_FROM_STAGE);
    if (dispose)
        child.dispose();
}

void Sprite::removeChildren(bool dispose) {
    for (const auto& child : Children(_children))
        removeChild(*child, dispose);
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::find_if(_children.begin(), _children.end(),
                                    [&](const auto& each) { return each.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Sprite::contains(const DisplayObject& object) const {
    for (const DisplayObject* each = &object; each; each = each->_parent)
        if (each == this)
            return true;
    return false;
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind) {
    std::stable_sort(_children.begin(), _children.end(),
                     [&](const auto& a, const auto& b) { return isBehind(*a, *b); });
}

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    std::optional<Rect> extent;
    for (const auto& child : _children) {
        const Rect piece = child->boundsUnder(matrix * child->transform());
        // An empty piece would stretch the extent to wherever it lies, so it is left out.
        if (piece.width > 0 || piece.height > 0)
            extent = extent ? extent->united(piece) : piece;
    }
    if (!extent)
        return matrix.apply(Rect{});
    return _clipRect ? extent->intersected(matrix.apply(*_clipRect)) : *extent;
}

DisplayObject* Sprite::hitTestLocal(Point point) {
    if (_clipRect && !_clipRect->contains(point))
        return nullptr;
    // From front to back, as the last child is drawn over the others.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest(point))
            return hit;
    return nullptr;
}

void Sprite::draw(DrawList& list, const RenderState& state) const {
    RenderState inner = state;
    if (_clipRect)
        inner.clip = state.clip.intersected(state.matrix.apply(*_clipRect));
    if (inner.clip.isEmpty())
        return;
    for (const auto& child : _children)
        child->render(list, inner);
}

void Sprite::disposeChildren() {
    for (const auto& child : Children(_children))
        child->dispose();
}

void Sprite::broadcast(std::string_view eventType) {
    // Children that a listener adds hear of the stage as they are added, not again from here.
    const Children children = _children;
    dispatchEventWith(eventType);
    for (const auto& child : children)
        if (child->_parent == this)
            child->broadcast(eventType);
}

bool Sprite::isOnStage() const {
    // The cast covers the sprite that is the root itself.
    return stage() || dynamic_cast<const Stage*>(this);
}

} // namespace brenlow
