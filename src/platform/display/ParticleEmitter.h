#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace brenlow {

/// A value drawn anew for each particle, up to `variance` to either side.
struct Varying {
    double mean = 0;
    double variance = 0;
};

struct EmitterDescription {
    /// How many are alive at once.
    int particles = 100;
    /// Seconds.
    double lifespan = 1;
    /// Logical pixels a second.
    Varying speed;
    /// Radians clockwise from rightwards.
    Varying angle;
    Varying scale{1};
    Varying alpha{1};
    /// How far a particle swings from side to side, and in how many seconds.
    Varying sway;
    Varying swayPeriod{1};
    /// Turns a picture that is drawn falling straight down to the direction of travel.
    bool alignsToMotion = false;
};

/// Emits pictures from a line, moved on by the animation clock that it is added to. They blend as
/// premultiplied colours do: one, and one minus the source's alpha.
class ParticleEmitter : public DisplayObject, public Animatable {
public:
    ParticleEmitter(const EmitterDescription& description, Texture texture);

    /// Particles are born at `center`, up to `spreadX` to either side of it.
    void setSource(Point center, double spreadX);
    void start() { _isEmitting = true; }
    /// The particles that are alive live out their time.
    void stop() { _isEmitting = false; }
    std::size_t numParticles() const { return _particles.size(); }

    void advanceTime(double seconds) override;

protected:
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rect{}); }
    void draw(DrawList& list, const RenderState& state) const override;

private:
    struct Particle {
        Point origin;
        Point velocity;
        /// Scales and turns the picture.
        Matrix pose;
        double alpha;
        double sway;
        double swayPeriod;
        double age;
    };

    void emit(double age);

    EmitterDescription _description;
    Texture _texture;
    Varying _sourceX;
    double _sourceY = 0;
    bool _isEmitting = false;
    double _sinceLastBirth = 0;
    std::vector<Particle> _particles;
};

} // namespace brenlow
