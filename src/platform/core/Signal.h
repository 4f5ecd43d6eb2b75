#pragma once

#include "platform/core/Owner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace brenlow {

/// Identifies a member function, so that the same handler can be recognised. Lambdas have the empty key.
using HandlerKey = std::array<std::uintptr_t, 2>;

template <class Method>
HandlerKey handlerKey(Method method) {
    return std::bit_cast<HandlerKey>(method);
}

/// A typed observer list. It may be changed, or destroyed, while it dispatches: a handler added meanwhile
/// waits for the next dispatch, and one removed meanwhile is not called.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    /// Adding a handler whose non-empty key the owner has already added keeps the first.
    void add(const Owner& owner, Handler handler, HandlerKey key = {}) {
        dropIf([](const Slot& slot) { return !slot.lifetime.isAlive(); });
        const auto isSame = [&](const auto& slot) { return slot->matches(owner, key); };
        if (key == HandlerKey{} || std::none_of(_slots.begin(), _slots.end(), isSame))
            _slots.push_back(std::make_shared<Slot>(Slot{owner.lifetime(), std::move(handler), key}));
    }

    /// Adds a member function, which may leave out all the arguments. Adding it twice keeps one.
    template <class Listener, class Method>
    void add(Listener* listener, Method method) {
        const auto call = [listener, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Listener*, Args...>)
                (listener->*method)(args...);
            else
                (listener->*method)();
        };
        add(*listener, call, handlerKey(method));
    }

    template <class Listener, class Method>
    void remove(Listener* listener, Method method) {
        dropIf([&](const Slot& slot) { return slot.matches(*listener, handlerKey(method)); });
    }

    /// Removes every handler of one owner.
    void remove(const Owner& owner) {
        dropIf([&](const Slot& slot) { return slot.lifetime.belongsTo(owner); });
    }

    void removeAll() {
        dropIf([](const Slot&) { return true; });
    }

    /// Calls the handlers in the order they were added.
    void dispatch(Args... args) const {
        const auto slots = _slots;
        for (const auto& slot : slots)
            slot->lifetime.run([&] { slot->handler(args...); });
    }

    std::size_t numListeners() const {
        return std::count_if(_slots.begin(), _slots.end(),
                             [](const auto& slot) { return slot->lifetime.isAlive(); });
    }

private:
    struct Slot {
        Lifetime lifetime;
        Handler handler;
        HandlerKey key;

        bool matches(const Owner& owner, HandlerKey other) const {
            return key == other && lifetime.belongsTo(owner);
        }
    };

    template <class Predicate>
    void dropIf(Predicate shouldDrop) {
        std::erase_if(_slots, [&](const auto& slot) {
            if (!shouldDrop(*slot))
                return false;
            slot->lifetime = {};
            return true;
        });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

template <class... Signals>
void removeAllListeners(Signals&... signals) {
    (signals.removeAll(), ...);
}

} // namespace brenlow
