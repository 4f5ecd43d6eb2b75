#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/display/Image.h"

#include <limits>

namespace brenlow {

/// A coin that flies, fades and removes itself. It moves from when it first comes onto the stage until it
/// leaves it, and never again.
class CoinParticle : public Image, public Animatable {
public:
    static constexpr double kForever = -1;

    /// `life` is in seconds of `clock`.
    CoinParticle(Texture texture, AnimationClock& clock, double life = kForever);

    void advanceTime(double seconds) override;

    /// Pixels a second.
    Point linearVelocity;
    // These two act once a tick, however long the tick is.
    Point linearDamping{1, 1};
    Point gravity;
    double maxSpeed = std::numeric_limits<std::int32_t>::max();

private:
    void joinClock();
    void move(double seconds);
    void age(double seconds);

    AnimationClock& _clock;
    double _life;
    double _lived = 0;
};

} // namespace brenlow
