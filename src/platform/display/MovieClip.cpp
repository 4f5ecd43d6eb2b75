/*
 * Turns elapsed time into a fractional playhead and shows the texture at its whole part.
 */
#include "platform/display/MovieClip.h"

#include <cmath>

namespace brenlow {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : _frames(std::move(frames)), _framesPerSecond(framesPerSecond) {
    showCurrentFrame();
}

int MovieClip::currentFrame() const {
    return std::max(0, std::min(static_cast<int>(_playhead), numFrames() - 1));
}

void MovieClip::setCurrentFrame(int frame) {
    _playhead = std::max(0, std::min(frame, numFrames() - 1));
    showCurrentFrame();
}

void MovieClip::stop() {
    _isPlaying = false;
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    // Keeps rounding from holding a frame for one step too long.
    constexpr double kNudge = 1e-9;
    if (!_isPlaying || _frames.empty())
        return;
    // At 10 frames a second a step of 0.25 s adds 2.5, so a clip at its start shows frame 2.
    _playhead += seconds * _framesPerSecond + kNudge;
    const bool hasEnded = _playhead >= numFrames();
    // With 4 frames, a looping playhead of 4.5 wraps to 0.5. Without the loop it stays past the
    // end, and currentFrame holds it to frame 3.
    if (hasEnded && _loops)
        _playhead = std::fmod(_playhead, numFrames());
    else if (hasEnded)
        _isPlaying = false;
    showCurrentFrame();
    if (hasEnded)
        dispatchEventWith(Event::COMPLETE);
}

void MovieClip::showCurrentFrame() {
    if (!_frames.empty())
        setTexture(_frames[currentFrame()]);
}

} // namespace brenlow
