#pragma once

#include "platform/core/Signal.h"

#include <string_view>

namespace brenlow {

class Simulation;

/// The names of the moods that a bubble can show.
namespace Mood {
inline constexpr std::string_view HUNGRY = "hungry";
inline constexpr std::string_view HAPPY = "happy";
inline constexpr std::string_view SAD = "sad";
inline constexpr std::string_view TOO_LONG = "too_long";
} // namespace Mood

/// Someone in a place's street, on the way to the stall or just passing. Walkers never turn, and draw
/// nothing.
class Customer : public Owner {
public:
    static constexpr std::string_view kAnimationIdle = "animation_idle";
    static constexpr std::string_view kAnimationWalk = "animation_walk";
    static constexpr std::string_view kAnimationWalkIcecream = "animation_walk_icecream";

    /// Heads for the queue.
    static constexpr std::string_view kCustomerTypeDefault = "type_default";
    /// Is in the street already when the day starts.
    static constexpr std::string_view kCustomerTypeStarting = "type_starting";
    static constexpr std::string_view kCustomerTypePasserBy = "type_passer_by";

    static constexpr std::string_view kDirectionLeft = "direction_left";
    static constexpr std::string_view kDirectionRight = "direction_right";

    static constexpr int kFemale = 1;

    Customer(Simulation& simulation, int id);

    /// Places the walker. `type` is one of the constants above.
    void init(std::string_view type);
    void update(double dt);
    /// It waits `frameDelay` frames before it sets off.
    void setDestination(int x, bool isMovingQueue = false, int frameDelay = 0);
    /// Sends it off to the edge that it faces. It is no longer waiting, so its patience stops running.
    void keepMoving(bool hasIceCream = false);
    /// Its service has begun, and it will stay for its cone.
    void reachedVendor() { stopWaiting(); }
    void displayEmotion(std::string_view mood) { signal_onEmotion.dispatch(mood); }
    void dispose();

    /// Null once disposed.
    Simulation* simulation() const { return _simulation; }
    int id() const { return _id; }
    std::string_view type() const { return _type; }
    /// 1 (`kFemale`) or 2.
    int sex() const { return _sex; }
    int x() const { return static_cast<int>(_x); }
    int y() const { return static_cast<int>(_y); }
    double scaleX() const { return _scale; }
    double scaleY() const { return _scale; }
    int lane() const { return _lane; }
    int destination() const { return _destination; }
    std::string_view direction() const { return _walksLeft ? kDirectionLeft : kDirectionRight; }
    std::string_view animationState() const { return _animationState; }
    /// Still on its way to the queue.
    bool isCustomer() const { return _state == State::Approaching; }
    /// In the queue, standing or moving up.
    bool isAtVendor() const { return _state == State::Waiting || _state == State::MovingUp; }

    Signal<std::string_view> signal_onAnimation;
    Signal<std::string_view> signal_onEmotion;
    // These carry the walker's id.
    /// It has come to the end of the queue and asks to join.
    Signal<int> signal_onJoinQueue;
    /// Its patience has run out.
    Signal<int> signal_onLeaveQueue;
    Signal<int> signal_onKeepMoving;
    /// It has reached an edge.
    Signal<int> signal_onWalkComplete;

private:
    enum class State { Passing, Approaching, Waiting, MovingUp };

    void enterLane(int lane);
    int edgeAt(bool isLeft) const;
    void arrive();
    void startWaiting();
    void stopWaiting();
    void animate(std::string_view animation);

    Simulation* _simulation;
    int _id;
    int _sex;
    std::string_view _type;
    std::string_view _animationState;
    State _state = State::Passing;

    double _x = 0;
    double _y = 0;
    double _scale = 1;
    int _lane = 0;
    int _destination = 0;
    bool _walksLeft = true;
    int _delay = 0;

    /// Owns the patience timeout, which can then be stopped even after the scheduler has collected it.
    Owner _patience;
};

} // namespace brenlow
