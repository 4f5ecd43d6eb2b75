#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace brenlow {

/// The gain of a limiter, frame by frame. Given the least gain that a frame and those of the attack after it
/// need, it sinks to that at once and recovers a share of the way to 1 each frame; what it returns is the
/// average of the last attack's worth of that, so that a peak is met gradually and never late. Header-only,
/// for the sound baker as well as the mixer.
class GainFollower {
public:
    GainFollower(std::size_t attackFrames, double release)
        : _recent(attackFrames, 1.0), _sum(static_cast<double>(attackFrames)), _release(release) {}

    double next(double ahead) {
        _held = std::min(ahead, _held + (1 - _held) * _release);
        _sum += _held - std::exchange(_recent[_next], _held);
        _next = (_next + 1) % _recent.size();
        return _sum / static_cast<double>(_recent.size());
    }

    double held() const { return _held; }
    /// Back to a gain of 1 throughout.
    void reset() {
        _held = 1;
        std::ranges::fill(_recent, 1.0);
        _sum = static_cast<double>(_recent.size());
    }

private:
    double _held = 1;
    std::vector<double> _recent;
    std::size_t _next = 0;
    double _sum;
    double _release;
};

} // namespace brenlow
