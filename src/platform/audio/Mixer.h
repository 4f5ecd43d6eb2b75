#pragma once

#include "platform/audio/PeakLimiter.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Singleton.h"

#include <functional>
#include <mutex>

namespace brenlow {

/// Sums the playing channels, and holds the sum below clipping. A device, when there is one, pulls the sum
/// from its own thread. Without one the channels follow the runtime's clock undecoded, so sounds loop and
/// complete all the same.
class Mixer : public Singleton<Mixer>, public Owner {
public:
    static constexpr std::size_t kChannelCount = 64;

    Mixer();

    /// Null when every channel is taken.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {});
    /// The channels that have neither ended nor been stopped, oldest first.
    std::vector<std::shared_ptr<SoundChannel>> playing() const;

    /// The global volume, 0 to 1, applied to every sound at once.
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = std::clamp(volume, 0.0, 1.0); }

    // For the device, which may call `mix` only while it is attached.

    void attachDevice();
    void detachDevice();
    /// Which channels a mix lets through; the others move on all the same, unheard.
    using Hearing = std::function<bool(const Sound&)>;
    /// Fills `output` with the next whole frames.
    void mix(std::span<float> output, const Hearing& hears = {});

private:
    void serve();
    void followClock();

    /// Only the main thread changes the list, so it reads it without the lock.
    std::vector<std::shared_ptr<SoundChannel>> _channels;
    std::mutex _lock;
    std::atomic<double> _volume = 1;
    GainRamp _gain{1};
    PeakLimiter _limiter;
    bool _hasDevice = false;
    std::int64_t _clockFrame = 0;
};

} // namespace brenlow
