#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/display/ColorMatrix.h"

#include <optional>

namespace brenlow {

class DrawList;
class Sprite;
class Stage;
class Tween;
struct RenderState;

/// A node of the display tree, always held by `std::shared_ptr`. Lengths are logical pixels, angles radians.
///
/// An object that is removed or disposed stays in memory until the callbacks now running have returned, so it
/// may be removed from inside its own listener.
class DisplayObject : public EventDispatcher {
public:
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    virtual void setY(double y) { _position.y = y; }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    /// A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }

    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }

    /// The point of the object's own space that lies at its position, and about which it scales and turns.
    Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    /// Puts the pivot at fractions of the object's extent: (0.5, 1) is the middle of its bottom edge.
    void alignPivot(double across = 0.5, double down = 0.5);
    /// Centres the pivot and moves the object so that it stays where it is seen.
    void centerPivotInPlace();

    /// The extent in the parent's space. Setting it changes the scale and keeps a mirroring.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool isVisible() const { return _isVisible; }
    void setVisible(bool visible) { _isVisible = visible; }
    /// Touches pass through an untouchable object and all that it holds.
    bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool touchable) { _isTouchable = touchable; }
    virtual bool showsHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }
    bool hasFilter() const { return _filter != nullptr; }
    void setFilter(const std::optional<ColorMatrix>& filter);

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    Sprite* parent() const { return _parent; }
    /// Null unless the object is on the stage.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    /// From the object's own space to its parent's.
    Matrix transform() const;
    Rect localBounds() const { return boundsUnder({}); }
    Rect bounds() const { return boundsUnder(transform()); }
    Rect stageBounds() const { return boundsUnder(stageTransform()); }
    Point localToGlobal(Point point) const { return stageTransform().apply(point); }
    Point globalToLocal(Point point) const;

    /// The frontmost touchable object at a point of the parent's space.
    DisplayObject* hitTest(Point point);
    void render(DrawList& list, const RenderState& inherited) const;

    /// Ends the object and all that it holds: no listener, tween or timer of theirs runs again, and they are
    /// neither drawn nor touched. Disposing twice is harmless.
    void dispose();
    bool isDisposed() const { return hasExpired(); }

protected:
    /// For what does not end by itself with its owner, such as a looping sound. Called once, before the
    /// children are disposed; an override need not call its base.
    virtual void onDispose() {}

    /// The extent under a transformation of the object's own space.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;
    virtual DisplayObject* hitTestLocal(Point point);
    virtual void draw(DrawList& list, const RenderState& state) const = 0;

private:
    friend class Sprite;
    friend class Tween;

    EventDispatcher* eventParent() const override;
    Matrix stageTransform() const;
    virtual void disposeChildren() {}
    virtual void broadcast(std::string_view eventType) { dispatchEventWith(eventType); }

    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    bool _isVisible = true;
    bool _isTouchable = true;
    bool _useHandCursor = false;
    Sprite* _parent = nullptr;
    std::unique_ptr<ColorMatrix> _filter;
    std::string _name;
    /// Oldest first.
    std::vector<std::weak_ptr<Tween>> _tweens;
};

} // namespace brenlow
