/*
 * Declares a sound that owns its options, its fade and its current channel. Public calls change
 * the options or the play state, and the private steps turn these into a mixer channel. Waiting
 * plays are described by the fields together: a delay has a timer and a placeholder channel, a
 * pause has a pause position. Code that ends a play has to clear them all, which silence does.
 */
#pragma once

#include "zq/audio/IZqSoundObject.h"
#include "zq/audio/ZqSoundEvent.h"
#include "zq/audio/ZqSoundFade.h"
#include "zq/audio/ZqSoundParams.h"
#include "zq/audio/ZqSoundSource.h"

namespace brenlow {

class ZqSoundGroup;

/// Plays one sound with its loops, fades and its group's volume, and tells of its life in `ZqSoundEvent`s.
class ZqSoundObject : public EventDispatcher, public IZqSoundObject {
public:
    ZqSoundObject() = default;
    explicit ZqSoundObject(const ZqSoundClass& soundClass) : _soundSource(soundClass.instantiate()) {}

    /// Takes the options and starts, unless they say to wait.
    void initVars(const ZqSoundParams& options);

    // Returns the channel held so far when nothing is started, which is null while the first load
    // runs or when there is no source.
    std::shared_ptr<SoundChannel> play(bool restart = false) override;
    void stop() override;
    void pause() override;
    void resume() override;
    void update() override;
    void mute() override;
    void unmute() override;
    void fadeOut(double seconds = 1, std::function<void()> onFaded = {},
                 bool keepManualDestroy = true) override;
    void fadeIn(double seconds = 1, std::function<void()> onFaded = {}) override;
    void destroy() override;
    void setVolume(double volume) override;

    /// In milliseconds; 0 once destroyed.
    double position() const;
    const std::string& key() const { return _key; }
    ZqSoundGroup* group() const { return _group; }
    const std::shared_ptr<const Sound>& soundSource() const { return _soundSource; }
    double volume() const { return _options.volume; }
    double pan() const { return _options.pan; }
    double delay() const { return _options.delay; }
    double startTime() const { return _options.startTime; }
    double fadeOutSeconds() const { return _options.fadeOut; }
    int loops() const { return _options.loops; }
    std::optional<double> pause_position() const { return _pausePosition; }
    /// Also while paused.
    bool isPlaying() const { return _isPlaying; }
    // Stays true while the fade is paused, since a pause keeps the fade's steps.
    bool isFadingOut() const { return _fade.isRunningTo(0); }
    bool isManualDestroy() const { return _options.manualDestroy; }
    bool isManualPlay() const { return _options.manualPlay; }

    /// Unlike `setVolume`, this holds while the group is muted too.
    void assignVolume(double volume);
    void setPan(double pan);
    void setKey(std::string key) { _key = std::move(key); }
    void setGroup(ZqSoundGroup* group) { _group = group; }
    /// Ignored once there is a source.
    void setSoundSource(std::shared_ptr<const Sound> sound);

private:
    void load();
    void onLoaded(const HttpResult& result);
    void begin();
    void waitForDelay();
    void startChannel(double position);
    void holdPlaceholder();
    void silence();
    void abandon();
    void onLoop();
    void onComplete();
    void callCompletionCallback();
    double audibleVolume() const;
    void raise(std::string_view type) { dispatchEvent(ZqSoundEvent(type, this)); }

    // Until initVars replaces these options, a stop does not destroy the sound; ZqSoundParams
    // itself defaults to the opposite.
    ZqSoundParams _options{.manualDestroy = true};
    // Not owned. The group sets it in addSound and clears it when the sound leaves or the group is
    // destroyed.
    ZqSoundGroup* _group = nullptr;
    std::string _key;
    std::shared_ptr<const Sound> _soundSource;
    // Null before the first play, after a refused one and after destroy; a placeholder while a
    // play is held back.
    std::shared_ptr<SoundChannel> _channel;
    ZqSoundFade _fade{*this, [this] { update(); }};
    // In milliseconds, and set while a play waits for resume, which takes it out.
    std::optional<double> _pausePosition;
    // Ends a delay by calling play; silence cancels it.
    TimerId _delayTimeout = kNoTimer;
    int _loopsPlayed = 0;
    // Set by play and kept through a pause; cleared by silence and on completion.
    bool _isPlaying = false;
    bool _isMute = false;
    bool _isLoading = false;
    // Never reset, so a second destroy and a late load result are both ignored.
    bool _isDestroyed = false;
};

} // namespace brenlow
