#include "bake/sound/Audio.h"

#include "bake/sound/Filter.h"
#include "platform/audio/GainFollower.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace brenlow {

namespace {

constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kPauseDecibels = -15;
constexpr double kInaudibleDecibels = -56;
constexpr double kLimiterAttackSeconds = 0.002;
constexpr double kLimiterReleaseSeconds = 0.1;

/// Mean power by window, with less weight for rumble and more for the presence range.
std::vector<double> weightedPowers(const Audio& audio) {
    constexpr double kRumble = 60, kPresence = 1500, kPresenceLift = 0.58;
    const std::size_t window = toFrames(kLoudnessWindowSeconds);
    std::vector<double> powers(audio.size() / window + 1);
    for (const auto side : {&Frame::left, &Frame::right}) {
        Filter rumble(kRumble), presence(kPresence);
        for (std::size_t i = 0; i < audio.size(); ++i) {
            const double body = rumble.pass(audio[i].*side).high;
            const double sample = body + kPresenceLift * (body - presence.pass(body).low);
            powers[i / window] += sample * sample / static_cast<double>(window);
        }
    }
    return powers;
}

double magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

} // namespace

void addTo(Audio& mix, const Audio& layer, std::size_t start) {
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i)
        mix[start + i] = mix[start + i] + layer[i];
}

void amplify(Audio& audio, double gain) {
    for (Frame& frame : audio)
        frame = frame * gain;
}

double peak(const Audio& audio) {
    double highest = 0;
    for (const Frame frame : audio)
        highest = std::max(highest, magnitude(frame));
    return highest;
}

void setLoudness(Audio& audio, double decibels) {
    std::vector<double> powers = weightedPowers(audio);
    const double pause = std::ranges::max(powers) * std::pow(fromDecibels(kPauseDecibels), 2);
    std::erase_if(powers, [pause](double power) { return !(power > pause); });
    if (powers.empty())
        throw std::runtime_error("this makes no sound");
    const double power =
        std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
    amplify(audio, fromDecibels(decibels) / std::sqrt(power));
}

void limitPeaks(Audio& audio, double ceiling, bool isLoop) {
    const std::size_t size = audio.size(), attack = std::max<std::size_t>(toFrames(kLimiterAttackSeconds), 1);
    // A loop is followed twice round and given its second round, by which the gain at the seam is settled.
    // Anything else is preceded by silence for the gain to sink in, and followed by silence.
    const std::size_t lead = isLoop ? size : attack, count = isLoop ? 2 * size : size + attack;
    const auto need = [&](std::size_t index) {
        if (!isLoop && (index < lead || index >= count))
            return 1.0;
        const double height = magnitude(audio[isLoop ? index % size : index - lead]);
        return height > ceiling ? ceiling / height : 1.0;
    };

    // The least gain that the coming attack needs, let go of slowly, and then eased in over the attack. All
    // of it is worked out before any is applied, since a loop's second round reads its first again.
    GainFollower follower(attack, 1 - std::exp(-1 / (kLimiterReleaseSeconds * kRate)));
    std::vector<double> gains(count);
    for (std::size_t i = 0; i < count; ++i) {
        double ahead = 1;
        for (std::size_t j = i; j < i + attack; ++j)
            ahead = std::min(ahead, need(j));
        gains[i] = follower.next(ahead);
    }
    for (std::size_t i = lead; i < count; ++i)
        audio[i - lead] = audio[i - lead] * gains[i];
}

Audio atSpeed(const Audio& audio, double speed) {
    Audio result;
    for (double position = 0; position + 1 < static_cast<double>(audio.size()); position += speed) {
        const auto index = static_cast<std::size_t>(position);
        const double share = position - static_cast<double>(index);
        result.push_back(audio[index] * (1 - share) + audio[index + 1] * share);
    }
    return result;
}

void fadeEnds(Audio& audio, double inSeconds, double outSeconds) {
    const auto fadeFrom = [&audio](auto frame, double seconds) {
        const std::size_t count = std::min(toFrames(seconds), audio.size());
        for (std::size_t i = 0; i < count; ++i, ++frame)
            *frame = *frame * std::sin(kTurn / 4 * static_cast<double>(i) / static_cast<double>(count));
    };
    fadeFrom(audio.begin(), inSeconds);
    fadeFrom(audio.rbegin(), outSeconds);
}

Audio foldedIntoLoop(const Audio& audio, std::size_t frames) {
    Audio loop(frames);
    for (std::size_t i = 0; i < audio.size(); ++i)
        loop[i % frames] = loop[i % frames] + audio[i];
    return loop;
}

void trimTail(Audio& audio) {
    const double inaudible = peak(audio) * fromDecibels(kInaudibleDecibels);
    while (!audio.empty() && magnitude(audio.back()) < inaudible)
        audio.pop_back();
}

} // namespace brenlow
