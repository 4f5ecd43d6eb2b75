#pragma once

namespace brenlow {

/// A gain that glides to each new value in a few milliseconds, since a jump would click.
class GainRamp {
public:
    static constexpr int kFrames = 256;

    explicit GainRamp(float gain = 0) : _target(gain) {}

    void aimAt(float target) {
        if (target == _target)
            return;
        _step = (target - current()) / kFrames;
        _target = target;
        _framesLeft = kFrames;
    }

    /// The gain for the next frame.
    float next() {
        if (_framesLeft > 0)
            --_framesLeft;
        return current();
    }

    bool hasArrived() const { return _framesLeft == 0; }

private:
    float current() const { return _target - _step * static_cast<float>(_framesLeft); }

    float _target;
    float _step = 0;
    int _framesLeft = 0;
};

} // namespace brenlow
