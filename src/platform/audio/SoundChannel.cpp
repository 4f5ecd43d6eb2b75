/*
 * Takes one play of a sound forward, either by decoding it into a mix with `mixInto` or by
 * counting frames alone with `skip`. Both leave it to `moveOn` to go on, loop or finish, so a play
 * takes the same course heard or unheard. Loops are only counted there, and `raiseLoops` announces
 * them later.
 */
#include "platform/audio/SoundChannel.h"

#include <cmath>

namespace brenlow {

namespace {

constexpr std::int64_t kFramesPerRead = 512;

// A time outside the sound means its beginning. In a sound of 44100 frames, 500 ms gives frame
// 22050, but 1000 ms gives 44100, one past the last, and so 0.
std::int64_t startFrame(const Sound& sound, double milliseconds) {
    const double frame = std::round(milliseconds * kAudioFrameRate / 1000);
    return frame > 0 && frame < static_cast<double>(sound.frameCount()) ? static_cast<std::int64_t>(frame)
                                                                        : 0;
}

/// Panning turns the far side down and leaves the near side as it is.
float sideGain(double volume, double panAway) {
    // The right side is given the negated pan: at 0.5 the left plays at half the volume and the
    // right at all of it.
    return static_cast<float>(volume * (1 - std::max(panAway, 0.0)));
}

} // namespace

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, const PlayOptions& options)
    : _sound(std::move(sound)),
      _loopStart(startFrame(*_sound, options.loopStartTime)),
      _loops(options.loops),
      _frame(startFrame(*_sound, options.startTime)) {
    setVolumeAndPan(options.volume, options.pan);
    // A sound keeps its own attack; one entered in the middle is eased in from silence.
    if (_frame == 0) {
        _left = GainRamp(sideGain(_volume, _pan));
        _right = GainRamp(sideGain(_volume, -_pan));
    }
}

void SoundChannel::setVolumeAndPan(double volume, double pan) {
    _volume = std::clamp(volume, 0.0, 1.0);
    _pan = std::clamp(pan, -1.0, 1.0);
}

void SoundChannel::stop() {
    // A second stop leaves the frame of the first in place.
    _stoppedAt = _stoppedAt.value_or(_frame);
    _isStopping = true;
}

void SoundChannel::openStream() {
    _stream.emplace(_sound->bytes());
    if (_frame > 0)
        _stream->seek(_frame);
}

void SoundChannel::mixInto(std::span<float> output) {
    // Read before the gains are aimed, so that a stop arriving during this mix cannot end the
    // channel while its gains still rest at full volume.
    const bool isStopping = _isStopping;
    aimGains();
    std::array<float, kFramesPerRead * kSamplesPerFrame> buffer;
    while (!output.empty() && !_hasEnded) {
        // A read stops at the end of the play, where the stream may have to seek. With 200 frames
        // left and 1000 wanted, a looping sound that is long enough is read as 200, 512 and 288.
        const std::int64_t frames =
            std::min({kFramesPerRead, framesLeftInPlay(), std::ssize(output) / kSamplesPerFrame});
        const auto samples = std::span(buffer).first(frames * kSamplesPerFrame);
        _stream->read(samples);
        for (std::size_t i = 0; i < samples.size(); i += kSamplesPerFrame) {
            output[i] += samples[i] * _left.next();
            output[i + 1] += samples[i + 1] * _right.next();
        }
        output = output.subspan(samples.size());
        moveOn(frames);
    }
    if (isStopping && _left.hasArrived() && _right.hasArrived())
        _hasEnded = true;
}

void SoundChannel::skip(std::int64_t frames) {
    // The stream would fall behind the count; `openStream` makes a new one at the current frame.
    _stream.reset();
    // Unheard, a stop needs no fade.
    if (_isStopping)
        _hasEnded = true;
    while (frames > 0 && !_hasEnded) {
        const std::int64_t step = std::min(frames, framesLeftInPlay());
        moveOn(step);
        frames -= step;
    }
}

void SoundChannel::aimGains() {
    const double volume = _isStopping ? 0 : _volume.load();
    _left.aimAt(sideGain(volume, _pan));
    _right.aimAt(sideGain(volume, -_pan));
}

void SoundChannel::moveOn(std::int64_t frames) {
    // Callers pass no more than what is left, so anything else is exactly the end.
    if (frames < framesLeftInPlay()) {
        _frame += frames;
    } else if (_loops == PlayOptions::kForever || _loopsPlayed < _loops) {
        _frame = _loopStart;
        ++_loopsPlayed;
        if (_stream)
            _stream->seek(_loopStart);
    } else {
        _frame = _sound->frameCount();
        _hasEnded = true;
    }
}

void SoundChannel::raiseLoops() {
    // Several loops may be due at once, and a listener may stop the channel at one of them, which
    // silences the rest.
    for (; _loopsRaised < _loopsPlayed && !_isStopping; ++_loopsRaised)
        signalLoop.dispatch();
}

} // namespace brenlow
