#pragma once

#include "autoplay/Season.h"

namespace brenlow {

/// Stays on the campus, restocks every morning and buys nothing else.
class SteadyPlayer : public Player {
public:
    void plan(Model& model) override;
};

/// The steady player at the highest price that the product panel allows.
class GreedyPlayer : public SteadyPlayer {
public:
    void plan(Model& model) override;
};

/// Rents three places, hires everyone, buys every promotion and whatever upgrade the cash allows, and gives
/// up only what it takes to get the day started.
class Spendthrift : public Player {
public:
    void plan(Model& model) override;
    bool economise(Model& model) override;
};

} // namespace brenlow
