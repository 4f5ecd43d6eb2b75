/*
 * Keeps one signal for each event type and carries an event from its target up through the
 * parents. `dispatchEvent` notes the route with each object's lifetime before any handler runs,
 * then visits the stops in that order.
 */
#include "platform/core/EventDispatcher.h"

namespace brenlow {

void EventDispatcher::removeEventListeners() {
    _listeners.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto found = _listeners.find(type);
    return found != _listeners.end() && found->second.numListeners() > 0;
}

std::size_t EventDispatcher::numEventListeners() const {
    std::size_t count = 0;
    for (const auto& [type, signal] : _listeners)
        count += signal.numListeners();
    return count;
}

void EventDispatcher::dispatchEvent(Event& event) {
    // The route is fixed first, since a handler may take its object out of the tree.
    std::vector<std::pair<EventDispatcher*, Lifetime>> route{{this, lifetime()}};
    for (auto* next = eventParent(); next && event.bubbles; next = next->eventParent())
        route.emplace_back(next, next->lifetime());

    // Holds a target that is owned by a shared pointer until the dispatch is over, even if a
    // handler drops the last other reference.
    const auto pinned = weak_from_this().lock();
    event.target = this;
    for (const auto& stop : route) {
        stop.second.run([&] {
            event.currentTarget = stop.first;
            const auto& listeners = stop.first->_listeners;
            if (const auto found = listeners.find(event.type); found != listeners.end())
                found->second.dispatch(event);
        });
        // `stopPropagation` clears this flag, which is read after the current object's listeners
        // have been called.
        if (!event.bubbles)
            break;
    }
}

Signal<Event&>& EventDispatcher::listeners(std::string_view type) {
    // Creates an empty signal for a new type, which is why `hasEventListener` also counts.
    return _listeners[std::string(type)];
}

} // namespace brenlow
