/*
 * Moves a coin by its velocity, fades it near the end of its life and takes it off the stage.
 * Joining the stage puts it on the clock, which then calls advanceTime; leaving the stage takes it
 * off again.
 */
#include "icecream/street/effects/CoinParticle.h"

#include <cmath>

namespace brenlow {

namespace {

/// The share of its life, at the end, over which a coin fades.
constexpr double kFadingShare = 0.25;

} // namespace

CoinParticle::CoinParticle(Texture texture, AnimationClock& clock, double life)
    : Image(std::move(texture)), _clock(clock), _life(life) {
    setTouchable(false);
    addEventListener(Event::ADDED_TO_STAGE, this, &CoinParticle::joinClock);
    addEventListener(Event::REMOVED_FROM_STAGE, *this, [this] { _clock.remove(*this); });
}

void CoinParticle::joinClock() {
    // Without this, a coin put back on the stage would join the clock a second time.
    removeEventListener(Event::ADDED_TO_STAGE, this, &CoinParticle::joinClock);
    _clock.add(*this, *this);
}

void CoinParticle::advanceTime(double seconds) {
    move(seconds);
    if (_life != kForever)
        age(seconds);
}

void CoinParticle::move(double seconds) {
    // The limit comes before gravity, so one tick's pull can still carry the speed past it.
    if (const double speed = std::hypot(linearVelocity.x, linearVelocity.y); speed > maxSpeed)
        linearVelocity = linearVelocity * (maxSpeed / speed);
    const Point pulled = linearVelocity + gravity;
    linearVelocity = {pulled.x * linearDamping.x, pulled.y * linearDamping.y};
    setPosition(position() + linearVelocity * seconds);
}

void CoinParticle::age(double seconds) {
    // With a life of 2, alpha stays 1 until 1.5 seconds and is 0.5 at 1.75.
    setAlpha(std::min(1.0, (1 - _lived / _life) / kFadingShare));
    _lived += seconds;
    if (_lived >= _life)
        removeFromParent();
}

} // namespace brenlow
