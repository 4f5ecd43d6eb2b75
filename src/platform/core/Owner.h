#pragma once

#include <memory>
#include <utility>

namespace brenlow {

class Lifetime;

/// Anything that listens, waits or animates. Every listener, timer, tween and transfer names its owner and
/// does nothing once that owner has expired or been destroyed, so a callback may safely capture `this`.
/// Derive from it, or hold one as a member to drop a set of callbacks together.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { expire(); }

    Lifetime lifetime() const;
    bool hasExpired() const { return *_token == nullptr; }

    /// Ends everything tied to this owner, now and in future.
    void expire() { *_token = nullptr; }
    /// Ends everything tied to this owner so far; what is tied to it afterwards lives.
    void renew();

private:
    std::shared_ptr<const Owner*> _token = std::make_shared<const Owner*>(this);
};

/// A weak tie to an owner.
class Lifetime {
public:
    Lifetime() = default;

    bool isAlive() const { return _token && *_token; }
    bool belongsTo(const Owner& owner) const { return _token && *_token == &owner; }

    /// Calls `action` if the owner lives, and keeps a shared owner alive until the call returns.
    template <class Action>
    void run(Action&& action) const {
        if (!isAlive())
            return;
        const auto pinned = (*_token)->weak_from_this().lock();
        std::forward<Action>(action)();
    }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const Owner*> token) : _token(std::move(token)) {}

    std::shared_ptr<const Owner*> _token;
};

inline Lifetime Owner::lifetime() const {
    return Lifetime(_token);
}

inline void Owner::renew() {
    expire();
    _token = std::make_shared<const Owner*>(this);
}

} // namespace brenlow
