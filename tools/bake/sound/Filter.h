#pragma once

#include "bake/sound/Audio.h"

#include <algorithm>

namespace brenlow {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    /// The sharpness with no bump at the corner.
    static constexpr double kFlat = 0.707;

    struct Outputs {
        double low, band, high;
    };

    explicit Filter(double hertz = 1000, double sharpness = kFlat) { tune(hertz, sharpness); }

    void tune(double hertz, double sharpness = kFlat) {
        _slope = std::tan(kTurn / 2 * std::clamp(hertz / kRate, 0.0, 0.49));
        _damping = 1 / sharpness;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Outputs pass(double input) {
        // A trace of offset keeps the state out of the slow denormal numbers during silence.
        const double high = (input + 1e-20 - (_damping + _slope) * _band - _low) * _scale;
        const double band = _slope * high + _band;
        const double low = _slope * band + _low;
        _band = _slope * high + band;
        _low = _slope * band + low;
        return {low, band * _damping, high};
    }

private:
    double _slope = 0, _damping = 0, _scale = 0;
    double _band = 0, _low = 0;
};

} // namespace brenlow
