#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/display/Image.h"

namespace brenlow {

/// A frame animation, moved on by the animation clock that it is added to. It raises `Event::COMPLETE` at
/// the end of its last frame: once, or on every round when it loops. Without frames it shows nothing.
class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<Texture> frames, double framesPerSecond);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);
    bool loops() const { return _loops; }
    void setLoop(bool loop) { _loops = loop; }

    bool isPlaying() const { return _isPlaying; }
    void play() { _isPlaying = true; }
    /// Halts on the first frame.
    void stop();

    void advanceTime(double seconds) override;

private:
    void showCurrentFrame();

    std::vector<Texture> _frames;
    double _framesPerSecond;
    /// In frames.
    double _playhead = 0;
    bool _loops = true;
    bool _isPlaying = true;
};

} // namespace brenlow
