/*
 * Takes a sound from its options through loading, delay, play and pause to its end. initVars leads
 * to begin, directly or by way of load and onLoaded, and begin to play, which starts a mixer
 * channel or holds a placeholder while a delay or a paused group keeps it waiting. Volume changes,
 * mutes and fade steps meet in update, which passes the resulting volume to the channel. A play
 * that is stopped or cannot start goes through abandon, which may destroy the sound and release
 * its last owner, so play, fadeOut and destroy pin the sound while they run.
 */
#include "zq/audio/ZqSoundObject.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "zq/audio/ZqSoundGroup.h"

#include <limits>

namespace brenlow {

namespace {

constexpr std::string_view kDescription = "[object ZqSoundObject] ";

} // namespace

void ZqSoundObject::initVars(const ZqSoundParams& options) {
    _options = options;
    _options.pan = std::clamp(options.pan, -1.0, 1.0);
    // The largest int counts as endless too; startChannel checks for kForever alone.
    if (options.loops == std::numeric_limits<std::int32_t>::max())
        _options.loops = ZqSoundParams::kForever;

    if (options.url.empty())
        begin();
    else
        load();
}

std::shared_ptr<SoundChannel> ZqSoundObject::play(bool restart) {
    if ((_isPlaying && !restart) || _isLoading || !_soundSource)
        return _channel;
    if (_options.delay > 0) {
        waitForDelay();
        return _channel;
    }

    const auto pinned = weak_from_this().lock();
    // A startTime of 500 starts at 500 ms, restart or not. With a startTime of 0, a restart begins
    // at 0 and any other play takes up the position of the channel held so far.
    const double start = _options.startTime > 0 ? _options.startTime : restart ? 0 : position();
    silence();
    _isPlaying = true;
    // The placeholder gives resume a channel to find; without one it would return before starting
    // the play.
    if (_group && _group->isPaused()) {
        holdPlaceholder();
        _pausePosition = 0;
    } else {
        startChannel(start);
    }
    // No channel is left when the mixer refuses the play, and then no PLAY is raised.
    if (_channel)
        raise(ZqSoundEvent::PLAY);
    return _channel;
}

void ZqSoundObject::stop() {
    if (_channel)
        abandon();
}

// A sound that stands at the end of its 3000 ms keeps 0 as its pause position, so resume starts it
// over rather than at a point with nothing left to play.
void ZqSoundObject::pause() {
    if (!_channel)
        return;
    _fade.pause();
    _channel->stop();
    // What has ended, or has yet to begin, has nothing to resume.
    if (_isPlaying)
        _pausePosition = position() < _soundSource->length() ? position() : 0;
}

void ZqSoundObject::resume() {
    if (!_channel)
        return;
    _fade.resume();
    // Taking the position out keeps a second resume from starting another channel over the first.
    if (const auto pausePosition = std::exchange(_pausePosition, std::nullopt))
        startChannel(*pausePosition);
}

void ZqSoundObject::update() {
    if (_channel)
        _channel->setVolumeAndPan(audibleVolume(), _options.pan);
}

void ZqSoundObject::mute() {
    _isMute = true;
    update();
}

void ZqSoundObject::unmute() {
    _isMute = false;
    update();
}

void ZqSoundObject::fadeOut(double seconds, std::function<void()> onFaded, bool keepManualDestroy) {
    // A fade shorter than a step ends inside start, and its stop may then destroy the sound during
    // this call.
    const auto pinned = weak_from_this().lock();
    if (!keepManualDestroy)
        _options.manualDestroy = false;
    // From where it stands, so a tune that is still fading in does not leap to full volume.
    _fade.start(_fade.scale(), 0, seconds, [this, onFaded = std::move(onFaded)] {
        if (onFaded)
            onFaded();
        stop();
    });
}

void ZqSoundObject::fadeIn(double seconds, std::function<void()> onFaded) {
    _fade.start(0, 1, seconds, std::move(onFaded));
}

void ZqSoundObject::destroy() {
    // Set before the events go out, so a listener that calls destroy again returns at once.
    if (std::exchange(_isDestroyed, true))
        return;
    const auto pinned = weak_from_this().lock();
    // Listeners still find the key, group, source and channel here; by DESTROY all four are gone.
    raise(ZqSoundEvent::PRE_DESTROY);
    silence();
    _fade.cancel();
    if (_group)
        _group->removeSound(*this);
    _options.onComplete = {};
    _options.onCompleteParams.reset();
    _key.clear();
    _soundSource = nullptr;
    _channel = nullptr;
    raise(ZqSoundEvent::DESTROY);
}

void ZqSoundObject::setVolume(double volume) {
    if (!_group || !_group->isMute())
        assignVolume(volume);
}

double ZqSoundObject::position() const {
    return _channel ? _channel->position() : 0;
}

void ZqSoundObject::assignVolume(double volume) {
    _options.volume = volume;
    update();
}

void ZqSoundObject::setPan(double pan) {
    _options.pan = pan;
    update();
}

void ZqSoundObject::setSoundSource(std::shared_ptr<const Sound> sound) {
    if (!_soundSource)
        _soundSource = std::move(sound);
}

void ZqSoundObject::load() {
    _isLoading = true;
    HttpClient::inst().get(
        *this, _options.url, [this](const HttpResult& result) { onLoaded(result); }, _options.context);
}

void ZqSoundObject::onLoaded(const HttpResult& result) {
    _isLoading = false;
    // A sound destroyed during its load must not be given a source again or raise LOADED.
    if (_isDestroyed)
        return;
    _soundSource = result.isOk() ? Sound::decode(result.body) : nullptr;
    if (!_soundSource) {
        reportError("No sound at ", _options.url, ": ", result.isOk() ? "not an MP3 file" : result.error);
        abandon();
        return;
    }
    raise(ZqSoundEvent::LOADED);
    begin();
}

void ZqSoundObject::begin() {
    if (_options.manualPlay)
        return;
    // Started before play, because startChannel reads the scale: it is 0 by then, so the sound
    // does not open with a burst at full volume.
    if (_options.fadeIn > 0)
        fadeIn(_options.fadeIn);
    play();
}

void ZqSoundObject::waitForDelay() {
    // The delay is used up here, so the play called by the timer goes ahead instead of waiting
    // again: 1.5 s becomes a single wait of 1500 ms. The placeholder lets stop call off that wait,
    // since stop does nothing without a channel.
    const double milliseconds = std::exchange(_options.delay, 0) * 1000;
    _delayTimeout = runtime().timers().setTimeout(*this, milliseconds, [this] { play(); });
    holdPlaceholder();
}

// A resumed play asks for the loops still owed: with loops at 3 and one counted by onLoop, the
// mixer is given 2.
void ZqSoundObject::startChannel(double position) {
    // The mixer does the looping: a play started from the completion notice would come late, leaving a gap.
    const int loopsLeft = _options.loops == ZqSoundParams::kForever
                              ? PlayOptions::kForever
                              : std::max(_options.loops - _loopsPlayed, 0);
    // With a startTime of 500 each loop goes back to 500 ms, or to 0 when loopsFromBeginning is
    // set.
    const double loopStart = _options.loopsFromBeginning ? 0 : _options.startTime;
    _channel = Mixer::inst().play(_soundSource, {.startTime = position,
                                                 .volume = audibleVolume(),
                                                 .pan = _options.pan,
                                                 .loops = loopsLeft,
                                                 .loopStartTime = loopStart});
    if (!_channel) {
        abandon();
        return;
    }
    _channel->signalLoop.add(this, &ZqSoundObject::onLoop);
    _channel->signalComplete.add(this, &ZqSoundObject::onComplete);
}

void ZqSoundObject::holdPlaceholder() {
    _channel = std::make_shared<SoundChannel>();
}

/// Ends the current play, and any that is waiting for a delay or a resume.
void ZqSoundObject::silence() {
    // The channel is stopped but kept, so position still has one to ask.
    if (_channel)
        _channel->stop();
    runtime().timers().cancel(std::exchange(_delayTimeout, kNoTimer));
    _pausePosition.reset();
    _isPlaying = false;
}

void ZqSoundObject::abandon() {
    silence();
    if (!_options.manualDestroy)
        destroy();
}

void ZqSoundObject::onLoop() {
    ++_loopsPlayed;
    raise(ZqSoundEvent::PLAY);
}

void ZqSoundObject::onComplete() {
    // Cleared before the callback, which may call play: a sound still marked as playing would
    // refuse to start.
    _isPlaying = false;
    callCompletionCallback();
    raise(ZqSoundEvent::COMPLETE);
}

void ZqSoundObject::callCompletionCallback() {
    // Copies, since the callback may destroy this sound.
    const ZqSoundCallback callback = _options.onComplete;
    const auto arguments = _options.onCompleteParams;
    if (!callback)
        return;
    // A callback that expects arguments is not called without any. Too many arguments, say three
    // for one parameter, draw a warning and the call goes ahead.
    if (!arguments && callback.parameterCount() > 0) {
        trace(kDescription, "WARNING: No argument supplied");
        return;
    }
    if (arguments && arguments->size() > callback.parameterCount())
        trace(kDescription,
              "WARNING: onComplete function can't accept the number of parameters you want to parse.");
    callback(arguments.value_or(ZqSoundCallback::Arguments{}));
}

// The factors multiply: a volume of 0.8 in a group at 0.5, halfway through a fade, gives 0.2. A
// muted group reports 0 and so silences the sound without touching its own mute flag.
double ZqSoundObject::audibleVolume() const {
    return _isMute ? 0 : _options.volume * (_group ? _group->volume() : 1) * _fade.scale();
}

} // namespace brenlow
