/*
 * Keeps clips by name and has at most one of them as a child and on the clock. `_current` is the
 * chosen clip and `_shown` the one on display; they differ after `addAnimation`, until
 * `showCurrent` brings them together. A change of clip goes through `hideShown`, which takes the
 * old one off both the clock and the display.
 */
#include "zq/display/ZqAnimatedSprite.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <cmath>

namespace brenlow {

ZqAnimatedSprite::ZqAnimatedSprite(AnimationClock* clock) : _clock(clock ? clock : &runtime().realTime()) {
    addEventListener(Event::ADDED_TO_STAGE, this, &ZqAnimatedSprite::showCurrent);
}

std::shared_ptr<MovieClip> ZqAnimatedSprite::addAnimation(std::string_view name, std::vector<Texture> frames,
                                                          double fps, bool loop, int startFrame) {
    if (frames.empty())
        trace("WARNING: the frame list of \"", name, "\" needs to contain frames.");
    _current = std::make_shared<MovieClip>(std::move(frames), fps);
    _current->setLoop(loop);
    _current->setCurrentFrame(startFrame);
    _current->addEventListener(Event::COMPLETE, *this, [this] { dispatchEventWith(Event::COMPLETE); });
    _animations[std::string(name)] = _current;
    // The size only grows, and fractions are dropped: a clip 31.7 wide counts as 31.
    _width = std::max(_width, std::trunc(_current->width()));
    _height = std::max(_height, std::trunc(_current->height()));
    return _current;
}

std::shared_ptr<MovieClip> ZqAnimatedSprite::playAnimation(std::string_view name) {
    _replay.cancel();
    auto clip = find(name);
    if (!clip)
        return nullptr;
    // The current clip is restarted without a switch, so `currentFrameLabel` stays as it is.
    if (clip == _current) {
        clip->stop();
        clip->play();
    } else {
        switchTo(name, clip);
    }
    return clip;
}

void ZqAnimatedSprite::playRandomly(std::string_view name, double range, double minimum) {
    _replay.cancel();
    const auto clip = find(name);
    if (!clip)
        return;
    // This stays set on the clip, so a later `playAnimation` also plays it once unless the caller
    // sets looping again.
    clip->setLoop(false);
    switchTo(name, clip);
    // Each call books the next. The wait counts from the start of the clip: a draw of 0.5 with the
    // defaults gives 1 + 0.5 * 10 = 6 seconds. The name is copied because the view may not outlive
    // the wait.
    _replay = _clock->delayCall(
        *this, minimum + runtime().random().next() * range,
        [this, name = std::string(name), range, minimum] { playRandomly(name, range, minimum); });
}

void ZqAnimatedSprite::setAnimationClock(AnimationClock& clock) {
    if (_shown) {
        _clock->remove(*_shown);
        clock.add(*_shown, *_shown);
    }
    _clock = &clock;
}

void ZqAnimatedSprite::onDispose() {
    hideShown();
    _current.reset();
    _animations.clear();
}

std::shared_ptr<MovieClip> ZqAnimatedSprite::find(std::string_view name) const {
    const auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : found->second;
}

void ZqAnimatedSprite::switchTo(std::string_view name, const std::shared_ptr<MovieClip>& clip) {
    // Clears `_shown` even when the clip is the same one, as in a random replay; otherwise
    // `showCurrent` would return early and not play it.
    hideShown();
    _current = clip;
    _current->setCurrentFrame(0);
    currentFrameLabel = name;
    showCurrent();
}

void ZqAnimatedSprite::showCurrent() {
    if (!_current || _current == _shown)
        return;
    hideShown();
    _shown = addChild(_current);
    _clock->add(*_shown, *_shown);
    _shown->play();
}

void ZqAnimatedSprite::hideShown() {
    if (const auto shown = std::exchange(_shown, nullptr)) {
        _clock->remove(*shown);
        removeChild(*shown);
    }
}

} // namespace brenlow
