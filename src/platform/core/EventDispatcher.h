#pragma once

#include "platform/core/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace brenlow {

class EventDispatcher;

/// A notice with a text type. Events that carry data derive from it.
class Event {
public:
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view COMPLETE = "complete";

    explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    /// Keeps a bubbling event from rising above the object that is handling it.
    void stopPropagation() { bubbles = false; }

    std::string type;
    bool bubbles;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};

/// Raises events by type, with the guarantees of `Signal`.
class EventDispatcher : public Owner {
public:
    /// `handler` takes an `E&`, or nothing.
    template <class E = Event, class Handler>
    void addEventListener(std::string_view type, const Owner& owner, Handler handler, HandlerKey key = {}) {
        const auto call = [handler = std::move(handler)]([[maybe_unused]] Event& event) {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(dynamic_cast<E&>(event));
        };
        listeners(type).add(owner, call, key);
    }

    /// Adds a member function. Adding it twice keeps one.
    template <class Listener, class Class, class E>
    void addEventListener(std::string_view type, Listener* listener, void (Class::*method)(E&)) {
        const auto call = [listener, method](E& event) { (listener->*method)(event); };
        addEventListener<E>(type, *listener, call, handlerKey(method));
    }
    template <class Listener, class Class>
    void addEventListener(std::string_view type, Listener* listener, void (Class::*method)()) {
        listeners(type).add(listener, method);
    }

    template <class Listener, class Method>
    void removeEventListener(std::string_view type, Listener* listener, Method method) {
        listeners(type).remove(listener, method);
    }
    /// Removes one owner's listeners of a type.
    void removeEventListener(std::string_view type, const Owner& owner) { listeners(type).remove(owner); }
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;
    std::size_t numEventListeners() const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEventWith(std::string_view type, bool bubbles = false) {
        dispatchEvent(Event(type, bubbles));
    }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    Signal<Event&>& listeners(std::string_view type);

    std::map<std::string, Signal<Event&>, std::less<>> _listeners;
};

} // namespace brenlow
