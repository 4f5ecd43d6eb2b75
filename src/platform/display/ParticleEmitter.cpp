/*
 * Keeps a list of live particles that records their state at birth and their age; position, sway
 * and fading are worked out from the age on drawing. A step ages the particles and drops the old
 * before it adds new ones, since a newborn already carries its share of that step.
 */
#include "platform/display/ParticleEmitter.h"

#include "platform/core/Runtime.h"
#include "platform/display/DrawList.h"

#include <cmath>
#include <numbers>

namespace brenlow {

namespace {

// Without variance no random number is drawn, so fixed values leave the shared sequence where it
// was.
double pick(const Varying& value) {
    return value.variance == 0 ? value.mean
                               : value.mean + value.variance * (2 * runtime().random().next() - 1);
}

} // namespace

ParticleEmitter::ParticleEmitter(const EmitterDescription& description, Texture texture)
    : _description(description), _texture(std::move(texture)) {}

// Takes effect for later births; living particles keep their origin.
void ParticleEmitter::setSource(Point center, double spreadX) {
    _sourceX = {center.x, spreadX};
    _sourceY = center.y;
}

void ParticleEmitter::advanceTime(double seconds) {
    for (Particle& particle : _particles)
        particle.age += seconds;
    std::erase_if(_particles,
                  [this](const Particle& particle) { return particle.age >= _description.lifespan; });
    if (!_isEmitting)
        return;

    // Each is born at its own moment within the step, so a long step does not drop them in sheets.
    const double interval = _description.lifespan / _description.particles;
    // The cap keeps a long step from emitting particles that would already have died. With 100
    // particles and a lifespan of 2 the interval is 0.02, so a step of 0.05 from zero emits at
    // ages 0.03 and 0.01.
    _sinceLastBirth = std::min(_sinceLastBirth + seconds, _description.lifespan);
    while (_sinceLastBirth >= interval)
        emit(_sinceLastBirth -= interval);
}

void ParticleEmitter::emit(double age) {
    const double angle = pick(_description.angle);
    const Point heading{std::cos(angle), std::sin(angle)};
    // Where the picture's downward axis ends up. Unturned, at scale 2, it is {0, 2} and the pose
    // scales by 2 without turning.
    const Point down = (_description.alignsToMotion ? heading : Point{0, 1}) * pick(_description.scale);
    _particles.push_back({
        .origin = {pick(_sourceX), _sourceY},
        .velocity = heading * pick(_description.speed),
        .pose = Matrix{down.y, -down.x, down.x, down.y} *
                Matrix{.tx = -_texture.width() / 2, .ty = -_texture.height() / 2},
        .alpha = pick(_description.alpha),
        .sway = pick(_description.sway),
        .swayPeriod = pick(_description.swayPeriod),
        .age = age,
    });
}

void ParticleEmitter::draw(DrawList& list, const RenderState& state) const {
    constexpr double kFadingShareOfLife = 0.1;
    RenderState placed = state;
    for (const Particle& particle : _particles) {
        Point at = particle.origin + particle.velocity * particle.age;
        at.x += particle.sway * std::sin(2 * std::numbers::pi * particle.age / particle.swayPeriod);
        const double lifeLeft = 1 - particle.age / _description.lifespan;
        placed.matrix = state.matrix * Matrix{.tx = at.x, .ty = at.y} * particle.pose;
        // Fades over the last tenth of life: at 95% of the lifespan, 0.05 / 0.1 halves the alpha.
        placed.alpha = state.alpha * particle.alpha * std::min(1.0, lifeLeft / kFadingShareOfLife);
        list.addPicture(placed, _texture, 0xFFFFFF, true);
    }
}

} // namespace brenlow
