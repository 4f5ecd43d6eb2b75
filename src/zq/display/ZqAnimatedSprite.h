#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace brenlow {

/// Named frame animations, of which one shows at a time. It raises their `Event::COMPLETE` as its own.
class ZqAnimatedSprite : public Sprite {
public:
    /// Without a clock it runs on real time.
    explicit ZqAnimatedSprite(AnimationClock* clock = nullptr);

    /// The animation added last shows by itself when the sprite reaches the stage.
    std::shared_ptr<MovieClip> addAnimation(std::string_view name, std::vector<Texture> frames,
                                            double fps = 15, bool loop = true, int startFrame = 0);
    /// Plays from the first frame and ends random replays. Null for a name that was not added.
    std::shared_ptr<MovieClip> playAnimation(std::string_view name);
    /// Plays once now, and again every `minimum` to `minimum + range` seconds until something else is played.
    void playRandomly(std::string_view name, double range = 10, double minimum = 1);

    /// The largest of all the animations, cut to whole numbers.
    double width() const override { return _width; }
    double height() const override { return _height; }
    AnimationClock& animationClock() const { return *_clock; }
    void setAnimationClock(AnimationClock& clock);

    /// Only stored; it moves no clip.
    int currentFrame = 0;
    /// The animation that was last switched to.
    std::string currentFrameLabel;

protected:
    void onDispose() override;

private:
    std::shared_ptr<MovieClip> find(std::string_view name) const;
    void switchTo(std::string_view name, const std::shared_ptr<MovieClip>& clip);
    void showCurrent();
    void hideShown();

    AnimationClock* _clock;
    std::map<std::string, std::shared_ptr<MovieClip>, std::less<>> _animations;
    std::shared_ptr<MovieClip> _current;
    std::shared_ptr<MovieClip> _shown;
    AnimationHandle _replay;
    double _width = 0;
    double _height = 0;
};

} // namespace brenlow
