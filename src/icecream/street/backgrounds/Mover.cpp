/*
 * Moves one piece by its speeds times the time step, then applies the optional rules of its
 * motion. While a wait at the halt is pending, the whole update goes to counting it down.
 * Otherwise the order is sideways step, halt, vertical step, re-entry and bob, so that the checks
 * see the position just reached.
 */
#include "icecream/street/backgrounds/Mover.h"

#include "platform/core/Runtime.h"
#include "platform/display/DisplayObject.h"
#include "zq/maths/Math2.h"

namespace brenlow {

// The width is read once, here, so the piece must already have its final scale.
Mover::Mover(std::shared_ptr<DisplayObject> piece, const Motion& motion, double stageWidth)
    : _piece(std::move(piece)), _motion(motion), _width(_piece->width()), _stageWidth(stageWidth) {}

void Mover::update(double dt) {
    if (_waiting > 0) {
        _waiting -= dt;
        return;
    }
    const double before = _piece->x();
    _piece->setX(before + _motion.speedX * dt);
    if (_motion.halt)
        haltOnReaching(*_motion.halt, before);
    // Setting y gives a prop a new depth, which one that moves only sideways must keep.
    if (_motion.speedY != 0)
        _piece->setY(_piece->y() + _motion.speedY * dt);

    if (_motion.circuit && hasLeft(*_motion.circuit))
        _piece->setX(drawReentry(*_motion.circuit));
    if (_motion.bob)
        turnAtEnds(*_motion.bob);
}

bool Mover::hasLeft(const Circuit& circuit) const {
    const double margin = circuit.margin + (circuit.marginAddsWidth ? _width : 0);
    return _motion.speedX < 0 ? _piece->x() + _width < -margin : _piece->x() > _stageWidth + margin;
}

double Mover::drawReentry(const Circuit& circuit) const {
    double wait = circuit.gap + (circuit.gapAddsWidth ? _width : 0);
    if (circuit.jitter > 0)
        wait += circuit.jitter * runtime().random().next();
    if (circuit.dice > 0)
        wait += Math2::randomInt(circuit.dice);
    return _motion.speedX < 0 ? _stageWidth + wait : -wait;
}

void Mover::haltOnReaching(const Halt& halt, double before) {
    // Only a step that arrives stops, so the one that leaves the halt goes on.
    const double stop = _stageWidth - halt.fromRight;
    // With the stop at 461 and a leftward speed, a step from 461.2 to 460.8 gives ahead 0.2 and
    // beyond -0.2, so the piece is put back on 461. After the wait ahead is 0, and it moves off.
    const double ahead = _motion.speedX < 0 ? before - stop : stop - before;
    const double beyond = _motion.speedX < 0 ? _piece->x() - stop : stop - _piece->x();
    if (ahead > 0 && beyond <= 0) {
        _piece->setX(stop);
        _waiting = halt.seconds;
    }
}

void Mover::turnAtEnds(const Bob& bob) {
    const bool isRising = _motion.speedY < 0;
    // Only the end being approached is tested, so a piece still past an end just after turning
    // does not turn back.
    if (isRising ? _piece->y() < bob.top : _piece->y() > bob.bottom)
        _motion.speedY = -_motion.speedY;
}

} // namespace brenlow
