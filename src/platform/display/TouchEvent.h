#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

namespace brenlow {

enum class TouchPhase {
    /// The mouse moved over the target with no button down.
    Hover,
    /// The mouse left the target.
    HoverEnded,
    Began,
    Moved,
    Ended,
};

/// A finger or the mouse. From `Began` to `Ended` a touch stays with the object that it began on. It bubbles.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    TouchEvent(TouchPhase phase, int id, Point position, bool isCancelled = false)
        : Event(TOUCH, true), phase(phase), id(id), position(position), isCancelled(isCancelled) {}

    TouchPhase phase;
    /// Tells fingers apart.
    int id;
    /// On the stage; see `DisplayObject::globalToLocal`.
    Point position;
    /// The touch ended without meaning anything: its target stopped taking touches, or the app was left.
    bool isCancelled;
};

} // namespace brenlow
