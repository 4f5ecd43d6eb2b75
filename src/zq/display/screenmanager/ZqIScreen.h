#pragma once

#include "platform/display/Sprite.h"

namespace brenlow {

struct ZqScreenObject;

/// What the screen manager needs of a screen. Its life in a group: `init`, `transitionIn`, `start`, `update`
/// on every unpaused frame, `transitionOut` (unless it is removed at once), `dispose`.
class ZqIScreen : public Sprite {
public:
    /// The screen is on its group's layer.
    virtual void init() = 0;
    /// The entry has completed.
    virtual void start() = 0;
    /// Each ends by raising its `ZqScreenEvent`. The exit may be asked for twice.
    virtual void transitionIn() = 0;
    virtual void transitionOut() = 0;
    /// `passedTime` is in seconds of game time.
    virtual void update(double passedTime) = 0;
    virtual bool isReady() const = 0;

    std::string groupName;
    /// The screen that waits for this one to leave.
    std::shared_ptr<ZqScreenObject> transitionOject;
};

class ZqScreenEvent : public Event {
public:
    static constexpr std::string_view TRANSITION_IN_COMPLETE = "TRANSITION_IN_COMPLETE";
    static constexpr std::string_view TRANSITION_OUT_COMPLETE = "TRANSITION_OUT_COMPLETE";

    ZqScreenEvent(std::string_view type, ZqIScreen& screen, bool bubbles = false)
        : Event(type, bubbles), screen(&screen) {}

    ZqIScreen* screen;
};

/// The record of one `addScreen`.
struct ZqScreenObject {
    std::shared_ptr<ZqIScreen> screen;
    std::string name;
    std::string groupName;
    bool replace = true;
    std::vector<std::string> replaceGroups;
    bool replaceAll = false;
    bool animateOut = true;
};

} // namespace brenlow
