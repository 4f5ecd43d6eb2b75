#pragma once

#include <functional>
#include <memory>

namespace brenlow {

class SoundChannel;

/// One playing sound.
class IZqSoundObject {
public:
    virtual ~IZqSoundObject() = default;

    /// Does nothing while the sound plays, unless it is to `restart`. Returns the channel of the current
    /// play.
    virtual std::shared_ptr<SoundChannel> play(bool restart = false) = 0;
    /// Also destroys the sound, unless its owner has asked to do that.
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Applies the volume anew.
    virtual void update() = 0;
    virtual void mute() = 0;
    virtual void unmute() = 0;
    /// Ends in `stop`. Like `fadeIn`, it runs on real time and takes over from a fade that is running.
    virtual void fadeOut(double seconds = 1, std::function<void()> onFaded = {},
                         bool keepManualDestroy = true) = 0;
    virtual void fadeIn(double seconds = 1, std::function<void()> onFaded = {}) = 0;
    virtual void destroy() = 0;
    /// Ignored while the group is muted.
    virtual void setVolume(double volume) = 0;
};

} // namespace brenlow
