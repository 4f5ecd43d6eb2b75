#pragma once

#include "autoplay/Season.h"

namespace brenlow {

/// Stays on the campus, restocks every morning and buys nothing else.
class SteadyPlayer : public Player {
public:
    void plan(Model& model) override;
};

/// The steady player, who also rents the best-loved place that it does not have, up to three, as soon as
/// its cash covers a week of all the rents, the new one's included. It keeps the product it started with.
class GrowingNewcomer : public SteadyPlayer {
public:
    void plan(Model& model) override;
};

/// Grows as the newcomer does, with a plain rule for everything else. It charges what its least-loved place
/// bears, with a quarter again as much flavour as the price in each tub as far as the product panel allows
/// and up to five cones in a tub, as many as still please at that price, and hires the cashier at a second
/// place and the assistant at a third. Once it has three, it buys the cheapest upgrade that it lacks when the
/// cash also keeps a week of rents and wages in hand: one that makes the stall quicker after a day on which
/// its stall had a queue for half the day or more, another after a quieter day, when it also hires the
/// entertainer. In each place's mixer it buys the promotion that would add most to the day's profit, going by
/// the crowd of its last day there and the weather, if a fiftieth of its cash pays for it. It never buys,
/// hires or rents what has the name `forgone`.
class ExpandingPlayer : public Player {
public:
    explicit ExpandingPlayer(std::string forgone = {}) : _forgone(std::move(forgone)) {}

    void plan(Model& model) override;
    bool economise(Model& model) override;
    void mix(Model& model) override;
    void watch(const TradingDay& day) override;
    void review(const Model& model) override;

private:
    std::string _forgone;
    /// By the places' row ids: how many came to the stall on the last day there, in cloud, unpromoted.
    std::map<int, double> _customers;
    /// Today's, by place: the weather, the news and the promotion bought.
    std::vector<double> _crowdFactors;
    /// Of the last day.
    int _framesWithQueue = 0;
    int _frames = 0;
};

/// The steady player at the highest price that the product panel allows.
class GreedyPlayer : public SteadyPlayer {
public:
    void plan(Model& model) override;
};

/// Rents three places, hires everyone, buys every promotion and whatever upgrade leaves the rent in hand, and
/// gives up only what it takes to get the day started.
class Spendthrift : public Player {
public:
    void plan(Model& model) override;
    bool economise(Model& model) override;
};

} // namespace brenlow
