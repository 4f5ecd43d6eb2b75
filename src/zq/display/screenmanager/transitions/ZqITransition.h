#pragma once

#include "zq/display/screenmanager/ZqIScreen.h"

namespace brenlow {

/// The change of screens that a transition covers.
struct ZqScreenChange {
    /// Null when the group has no current screen.
    std::shared_ptr<ZqIScreen> oldScreen;
    std::shared_ptr<ZqIScreen> newScreen;
    /// The group's layer.
    std::shared_ptr<Sprite> holder;
    std::shared_ptr<ZqScreenObject> screenObject;
};

class ZqTransitionEvent : public Event, public ZqScreenChange {
public:
    static constexpr std::string_view TRANSITION_IN_COMPLETE = "transition_in_complete";
    static constexpr std::string_view TRANSITION_OUT_COMPLETE = "transition_out_complete";

    ZqTransitionEvent(std::string_view type, ZqScreenChange change, bool bubbles = false)
        : Event(type, bubbles), ZqScreenChange(std::move(change)) {}
};

/// Lies above a group while the manager changes its screens, which happens between the two events.
class ZqITransition : public Sprite {
public:
    virtual void init(ZqScreenChange change) = 0;
    /// Covers, and ends with `TRANSITION_IN_COMPLETE`.
    virtual void transitionIn() = 0;
    /// Uncovers, and ends with `TRANSITION_OUT_COMPLETE`.
    virtual void transitionOut() = 0;
    virtual void destroy() = 0;
};

} // namespace brenlow
