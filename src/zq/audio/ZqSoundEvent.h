#pragma once

#include "platform/core/EventDispatcher.h"

namespace brenlow {

class ZqSoundObject;

/// A step in a sound's life, or a change in the controller's groups. `COMPLETE`, which it inherits, follows
/// the last play.
class ZqSoundEvent : public Event {
public:
    /// A play starts: the first, and each loop.
    static constexpr std::string_view PLAY = "play";
    static constexpr std::string_view DESTROY = "destroy";
    /// A group was created, or a sound was started.
    static constexpr std::string_view GROUP_UPDATE = "groupUpdate";
    static constexpr std::string_view PRE_DESTROY = "preDestroy";
    /// A sound given by its address is ready.
    static constexpr std::string_view LOADED = "loaded";

    explicit ZqSoundEvent(std::string_view type, ZqSoundObject* sound = nullptr)
        : Event(type), sound(sound) {}

    /// Null for a group update.
    ZqSoundObject* sound;
};

} // namespace brenlow
