#pragma once

#include "platform/display/DisplayObject.h"

namespace brenlow {

/// A container. It owns its children and draws them in order, the last in front.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    /// Makes a child and puts it in front: `auto icon = add<Image>(texture);`
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Puts a child in front, taking it from its previous parent.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, _children.size());
        return child;
    }
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    const Children& children() const { return _children; }
    std::size_t numChildren() const { return _children.size(); }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    /// Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;
    /// Restacks the children; equal ones keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind);

    /// Nothing outside this rectangle of the sprite's own space is drawn, touched or measured.
    void setClipRect(const std::optional<Rect>& clip) { _clipRect = clip; }

protected:
    Rect boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTestLocal(Point point) override;
    void draw(DrawList& list, const RenderState& state) const override;

private:
    void disposeChildren() final;
    void broadcast(std::string_view eventType) final;
    bool isOnStage() const;

    Children _children;
    std::optional<Rect> _clipRect;
};

} // namespace brenlow
