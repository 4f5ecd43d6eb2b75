#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace brenlow {

inline constexpr double kRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

struct Frame {
    float left = 0;
    float right = 0;

    Frame() = default;
    Frame(double left, double right) : left(static_cast<float>(left)), right(static_cast<float>(right)) {}

    friend Frame operator+(Frame a, Frame b) { return {a.left + b.left, a.right + b.right}; }
    friend Frame operator*(Frame frame, double gain) { return {frame.left * gain, frame.right * gain}; }
};

/// A stretch of stereo sound.
using Audio = std::vector<Frame>;

/// How far through `audio` a frame lies, from 0 to 1.
inline double progress(std::size_t frame, const Audio& audio) {
    return static_cast<double>(frame) / static_cast<double>(audio.size());
}

/// Adds `layer` from a frame on, lengthening `mix` as needed.
void addTo(Audio& mix, const Audio& layer, std::size_t start = 0);
void amplify(Audio& audio, double gain);
double peak(const Audio& audio);

/// Brings the sound to a loudness in decibels, weighted as the ear weighs it and leaving its pauses out.
/// Throws when it is silent.
void setLoudness(Audio& audio, double decibels);

/// Holds every peak at or below `ceiling` with a gain that sinks smoothly just ahead of it and recovers
/// after it, so that only the loudest moments give way. A loop is held round its seam as anywhere else.
void limitPeaks(Audio& audio, double ceiling, bool isLoop);

/// Faster and higher, or slower and lower, like a tape.
Audio atSpeed(const Audio& audio, double speed);
/// Equal-power ends: two such fades that overlap keep a steady loudness.
void fadeEnds(Audio& audio, double inSeconds, double outSeconds);
/// Wraps whatever sounds past `frames` round to the beginning, so that the result loops without a seam.
Audio foldedIntoLoop(const Audio& audio, std::size_t frames);
/// Drops the end that is too faint to hear.
void trimTail(Audio& audio);

} // namespace brenlow
