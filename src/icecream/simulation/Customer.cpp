/*
 * Moves one walker along a lane and signals what happens to it. `init` picks the lane, start and
 * destination; `update` then walks it there and `arrive` decides what follows. A passer-by ends at
 * an edge, while a customer joins the queue, waits, and may move up several times until
 * `keepMoving` turns it into a passer-by. The simulation must outlive the walker or dispose of it
 * first.
 */
#include "icecream/simulation/Customer.h"

#include "icecream/model/Model.h"
#include "icecream/simulation/Simulation.h"
#include "platform/core/Log.h"
#include "zq/maths/Math2.h"

#include <cmath>

namespace brenlow {

namespace {

/// How far outside the stage walkers appear and vanish.
constexpr int kEdgeMargin = 50;
constexpr int kQueueLane = 1;
// Patience runs from 4 to 8 seconds before the upgrade's factor.
constexpr double kShortestPatience = 4;
constexpr double kPatienceSpread = 4;

/// Most pass in front of the queue, the rest behind it.
int drawPassingLane() {
    // For an even draw, lane 0 gets three quarters and lanes 2 and 3 an eighth each. Lane 1 is
    // left to the queue.
    const double draw = runtime().random().next();
    if (draw < 0.75)
        return 0;
    return draw < 0.875 ? 2 : 3;
}

/// The lanes are those of the street on show, whichever place the walker is in.
bool showsDeepStreet() {
    const SimulationData* primary = Model::inst().getCurrentSimulationData();
    const std::string_view place = primary ? primary->location->name : std::string_view();
    return place == G::LOCATION_CORVESSI || place == G::LOCATION_MILANO_NAVIGILI ||
           place == G::LOCATION_NEW_YORK;
}

} // namespace

Customer::Customer(Simulation& simulation, int id)
    : _simulation(&simulation), _id(id), _sex(Math2::randomInt(2)) {}

void Customer::init(std::string_view type) {
    _type = type;
    if (type == kCustomerTypeDefault) {
        enterLane(kQueueLane);
        _state = State::Approaching;
        _x = edgeAt(false);
        // The place behind the last one queueing now. Others may join before this walker arrives.
        _destination = _simulation->getQueuePosition(_simulation->queueLength());
    } else if (type == kCustomerTypeStarting || type == kCustomerTypePasserBy) {
        enterLane(drawPassingLane());
        _walksLeft = Math2::randomInt(2) == 1;
        _x = type == kCustomerTypeStarting ? Math2::randomInt(_simulation->stage().width)
                                           : edgeAt(!_walksLeft);
        // On a stage 480 wide, one walking right heads for 530, and a passer-by starts at -50.
        _destination = edgeAt(_walksLeft);
    } else {
        enterLane(0);
        trace("Customer Type not found");
    }
}

void Customer::enterLane(int lane) {
    const bool isDeep = showsDeepStreet();
    _lane = lane;
    // The tables hold heights above the stage's bottom edge.
    _y = _simulation->stage().height - (isDeep ? G::LANES2 : G::LANES)[lane];
    _scale = (isDeep ? G::SCALES2 : G::SCALES)[lane];
}

int Customer::edgeAt(bool isLeft) const {
    return isLeft ? -kEdgeMargin : _simulation->stage().width + kEdgeMargin;
}

void Customer::update(double dt) {
    if (!_simulation)
        return;
    // Counted in updates, whatever `dt` is.
    if (_delay > 0) {
        --_delay;
        return;
    }
    if (_state == State::Waiting)
        return;

    // The lane's scale slows small, distant walkers in proportion.
    const double step = G::CHARACTER_SPEED * _scale * dt;
    _x += _walksLeft ? -step : step;
    // Negative when the destination lies behind, which counts as being there: nobody walks on for ever.
    const double ahead = _walksLeft ? std::trunc(_x) - _destination : _destination - std::trunc(_x);
    // Less than a step away counts as arrived, and `arrive` puts the walker exactly there. Walking
    // left to 100 with a step of 4, an x of 103.6 leaves 3 and so arrives.
    if (ahead < step)
        arrive();
}

void Customer::arrive() {
    _x = _destination;
    if (_state == State::Passing) {
        signal_onWalkComplete.dispatch(_id);
        return;
    }
    // Someone moving up arrives again, but neither joins twice nor gets fresh patience.
    const bool isFirstArrival = std::exchange(_state, State::Waiting) == State::Approaching;
    animate(kAnimationIdle);
    if (isFirstArrival) {
        // The timeout starts before the signal, so a listener that sends the walker away with
        // `keepMoving` also stops it.
        startWaiting();
        signal_onJoinQueue.dispatch(_id);
    }
}

void Customer::startWaiting() {
    // A draw of 0.5 gives 6 seconds, and an upgrade factor of 1.5 makes that 9.
    const double seconds = kShortestPatience + kPatienceSpread * runtime().random().next();
    GameClocks::scheduler().scheduleTimeout(_patience,
                                            stepDuration(seconds * Model::inst().upgradedQueueTime()),
                                            [this] { signal_onLeaveQueue.dispatch(_id); });
}

void Customer::stopWaiting() {
    _patience.renew();
}

void Customer::setDestination(int x, bool isMovingQueue, int frameDelay) {
    _destination = x;
    // A walker still approaching keeps its state, so a new destination does not cost it its first
    // arrival and its request to join.
    if (isAtVendor())
        _state = isMovingQueue ? State::MovingUp : State::Waiting;
    _delay = frameDelay;
    animate(kAnimationWalk);
}

void Customer::keepMoving(bool hasIceCream) {
    stopWaiting();
    _destination = edgeAt(_walksLeft);
    // As a passer-by it will now report `signal_onWalkComplete` at the edge.
    _state = State::Passing;
    animate(hasIceCream ? kAnimationWalkIcecream : kAnimationWalk);
    signal_onKeepMoving.dispatch(_id);
}

void Customer::animate(std::string_view animation) {
    _animationState = animation;
    signal_onAnimation.dispatch(animation);
}

void Customer::dispose() {
    // The null pointer makes any later `update` do nothing.
    _simulation = nullptr;
    stopWaiting();
    removeAllListeners(signal_onAnimation, signal_onEmotion, signal_onJoinQueue, signal_onLeaveQueue,
                       signal_onKeepMoving, signal_onWalkComplete);
}

} // namespace brenlow
