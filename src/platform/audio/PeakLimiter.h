#pragma once

#include "platform/audio/GainFollower.h"
#include "platform/audio/Sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace brenlow {

/// Holds a pile of sounds below a ceiling, both sides by one gain. The gain sinks over two milliseconds ahead
/// of a peak that it can see among the frames given at once, and at once for one that it cannot; it recovers
/// over a tenth of a second, so that only the loudest moments give way. Below the ceiling the sound passes as
/// it is.
class PeakLimiter {
public:
    /// -1.5 dB, which leaves room for the overshoot between samples.
    static constexpr float kCeiling = 0.84F;
    static constexpr std::size_t kAttackFrames = kAudioFrameRate / 500;

    /// Interleaved stereo.
    void apply(std::span<float> samples) {
        while (!samples.empty()) {
            const std::size_t count = std::min(samples.size(), kChunkFrames * kSamplesPerFrame);
            applyToChunk(samples.first(count));
            samples = samples.subspan(count);
        }
    }

private:
    static constexpr std::size_t kChunkFrames = 1024;
    static constexpr double kRelease = 1.0 / (0.1 * kAudioFrameRate);
    /// So close to 1 that the gain may as well be left alone again.
    static constexpr double kRecovered = 0.9999;

    void applyToChunk(std::span<float> samples) {
        const std::size_t frames = samples.size() / kSamplesPerFrame;
        std::array<float, kChunkFrames> need;
        bool isIdle = _gain.held() == 1;
        for (std::size_t i = 0; i < frames; ++i) {
            const float height = std::max(std::abs(samples[2 * i]), std::abs(samples[2 * i + 1]));
            need[i] = height > kCeiling ? kCeiling / height : 1;
            isIdle = isIdle && need[i] == 1;
        }
        if (isIdle)
            return;

        for (std::size_t i = 0; i < frames; ++i) {
            const double ahead =
                *std::min_element(need.begin() + i, need.begin() + std::min(i + kAttackFrames, frames));
            // No greater than what this frame needs, even for a peak that lay beyond what the gain could see.
            const float gain = std::min(static_cast<float>(_gain.next(ahead)), need[i]);
            samples[2 * i] *= gain;
            samples[2 * i + 1] *= gain;
        }
        if (_gain.held() > kRecovered)
            _gain.reset();
    }

    GainFollower _gain{kAttackFrames, kRelease};
};

} // namespace brenlow
