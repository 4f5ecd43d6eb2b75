#pragma once

#include <cstdint>

namespace brenlow {

/// The one source of time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started. Never runs backwards.
    virtual double now() const = 0;
    /// Milliseconds since 1970.
    virtual std::int64_t epochMilliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double now() const override;
    std::int64_t epochMilliseconds() const override;

private:
    double _start;
};

/// Stands still until it is told to move.
class ManualClock final : public Clock {
public:
    static constexpr std::int64_t kEpochAtStart = 1'700'000'000'000;

    double now() const override { return _now; }
    std::int64_t epochMilliseconds() const override {
        return kEpochAtStart + static_cast<std::int64_t>(_now);
    }

    void advance(double milliseconds) { _now += milliseconds; }
    void advanceTo(double moment) { _now = moment > _now ? moment : _now; }

private:
    double _now = 0;
};

} // namespace brenlow
