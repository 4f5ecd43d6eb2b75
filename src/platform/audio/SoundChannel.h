#pragma once

#include "platform/audio/GainRamp.h"
#include "platform/audio/Mp3Stream.h"
#include "platform/audio/Sound.h"
#include "platform/core/Signal.h"

#include <atomic>
#include <optional>

namespace brenlow {

struct PlayOptions {
    static constexpr int kForever = -1;

    /// Milliseconds into the sound. A time that is not inside it means its beginning.
    double startTime = 0;
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// Plays after the first. Each follows without a gap, from `loopStartTime`.
    int loops = 0;
    double loopStartTime = 0;
};

/// One sound being played by the `Mixer`. It plays on whether or not anybody keeps it.
class SoundChannel {
public:
    /// A placeholder: silent, at position 0, and never complete.
    SoundChannel() = default;
    SoundChannel(std::shared_ptr<const Sound> sound, const PlayOptions& options);

    /// Milliseconds into the sound. It stays where the play ended or was stopped.
    double position() const { return framesToMilliseconds(_stoppedAt.value_or(_frame)); }
    double volume() const { return _volume; }
    double pan() const { return _pan; }
    /// None for a placeholder.
    const std::shared_ptr<const Sound>& sound() const { return _sound; }

    /// Clamps the volume to 0..1 and the pan to -1..1.
    void setVolumeAndPan(double volume, double pan);
    /// No signal follows.
    void stop();

    /// Raised on the main thread, between frames: the sound has begun again; its last play has ended.
    Signal<> signalLoop;
    Signal<> signalComplete;

private:
    friend class Mixer;

    // Under the mixer's lock, on whichever thread moves the sound on.
    void openStream();
    void mixInto(std::span<float> output);
    void skip(std::int64_t frames);
    void aimGains();
    void moveOn(std::int64_t frames);
    std::int64_t framesLeftInPlay() const { return _sound->frameCount() - _frame; }

    // On the main thread.
    void raiseLoops();

    std::shared_ptr<const Sound> _sound;
    std::optional<Mp3Stream> _stream;
    std::int64_t _loopStart = 0;
    int _loops = 0;
    GainRamp _left;
    GainRamp _right;

    // What the two threads tell each other.
    std::atomic<double> _volume = 0;
    std::atomic<double> _pan = 0;
    std::atomic<std::int64_t> _frame = 0;
    std::atomic<std::int64_t> _loopsPlayed = 0;
    std::atomic<bool> _isStopping = false;
    std::atomic<bool> _hasEnded = false;

    std::optional<std::int64_t> _stoppedAt;
    std::int64_t _loopsRaised = 0;
};

} // namespace brenlow
