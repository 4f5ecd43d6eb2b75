/*
 * Keeps the list of playing channels for two threads: the main thread starts, serves and drops
 * them, while an attached device mixes them from its own. `serve` passes on loops and completions,
 * so listeners run on the main thread and outside the lock.
 */
#include "platform/audio/Mixer.h"

namespace brenlow {

Mixer::Mixer() {
    runtime().signalServe.add(this, &Mixer::serve);
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
    // Without a device this brings the older channels up to the present first, so that the new one
    // is not charged with time from before it began.
    followClock();
    if (playing().size() >= kChannelCount)
        return nullptr;
    auto channel = std::make_shared<SoundChannel>(std::move(sound), options);
    // The stream is opened before the channel joins the list, which keeps that work outside the
    // lock.
    if (_hasDevice)
        channel->openStream();
    const std::scoped_lock guard(_lock);
    return _channels.emplace_back(std::move(channel));
}

std::vector<std::shared_ptr<SoundChannel>> Mixer::playing() const {
    auto channels = _channels;
    std::erase_if(channels, [](const auto& channel) { return channel->_isStopping || channel->_hasEnded; });
    return channels;
}

void Mixer::attachDevice() {
    followClock();
    for (const auto& channel : _channels)
        channel->openStream();
    _hasDevice = true;
}

void Mixer::detachDevice() {
    // The device still counts as attached here, so this only notes the time. Cleared earlier, the
    // flag would let the channels skip what the device has already played.
    followClock();
    _hasDevice = false;
}

void Mixer::mix(std::span<float> output, const Hearing& hears) {
    std::ranges::fill(output, 0.0F);
    std::vector<float> unheard(hears ? output.size() : 0);
    const std::scoped_lock guard(_lock);
    for (const auto& channel : _channels)
        channel->mixInto(!hears || hears(*channel->_sound) ? output : std::span(unheard));

    _gain.aimAt(static_cast<float>(_volume));
    for (std::size_t i = 0; i < output.size(); i += kSamplesPerFrame) {
        const float gain = _gain.next();
        output[i] *= gain;
        output[i + 1] *= gain;
    }
    _limiter.apply(output);
}

void Mixer::serve() {
    followClock();
    // A copy, since a listener may start another sound.
    for (const auto& channel : std::vector(_channels)) {
        // Read before the loops are raised. If the device ends the channel in between, it waits
        // for the next serve, and its last loops are still announced before its completion.
        const bool hasEnded = channel->_hasEnded;
        channel->raiseLoops();
        if (!hasEnded)
            continue;
        {
            const std::scoped_lock guard(_lock);
            std::erase(_channels, channel);
        }
        if (!channel->_isStopping)
            channel->signalComplete.dispatch();
    }
}

void Mixer::followClock() {
    // The time since the start is rounded, not each interval, so that errors do not add up: 1000
    // ms is frame 44100 however many calls led there.
    const std::int64_t now = std::llround(runtime().clock().now() * kAudioFrameRate / 1000);
    const std::int64_t frames = now - std::exchange(_clockFrame, now);
    if (!_hasDevice)
        for (const auto& channel : _channels)
            channel->skip(frames);
}

} // namespace brenlow
