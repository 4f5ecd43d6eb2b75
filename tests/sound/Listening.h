#pragma once

#include "platform/audio/Mixer.h"

#include <cmath>
#include <numeric>

namespace brenlow {

using Samples = std::vector<float>;

/// What a device would pull from the mixer next.
inline Samples pull(std::int64_t frames) {
    Samples samples(frames * kSamplesPerFrame);
    Mixer::inst().mix(samples);
    return samples;
}

inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

inline double decibelsOf(std::span<const float> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// The greatest jump from one sample to the next on the same side. A click is a great one.
inline float greatestStep(std::span<const float> samples) {
    float step = 0;
    for (std::size_t i = kSamplesPerFrame; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - kSamplesPerFrame]));
    return step;
}

} // namespace brenlow
