#pragma once

#include "autoplay/Season.h"
#include "harness/TestRuntime.h"
#include "icecream/model/Model.h"
#include "icecream/model/data/BuiltInData.h"

#include <cmath>
#include <numeric>

namespace brenlow {

/// What to measure, and how often.
struct Study {
    int seeds = 100;
    /// Processes that share the seeds.
    int jobs = 1;
    std::string settings{embedded::settingCSV()};
    /// When not empty, the pairs study weighs only these purchases and places.
    std::vector<std::string> only;
};

/// A new game on the study's settings.
struct StudiedGame : TestRuntime {
    StudiedGame(const Study& study, int seed)
        : TestRuntime({.seed = static_cast<std::uint64_t>(seed)}), _seed(static_cast<std::uint64_t>(seed)) {
        model.setVars(study.settings);
        model.startGame();
    }

    /// Plays the rest of the season. Every game of one seed sees the same weather and news on the same day,
    /// whatever its player does, so that two players can be compared day by day.
    bool playSeason(Player& player, double timeScale = 1);

    Model& model = Model::inst();

private:
    std::uint64_t _seed;
};

/// One figure, measured once for each seed.
struct Sample {
    void add(double value) { values.push_back(value); }

    double mean() const { return std::accumulate(values.begin(), values.end(), 0.0) / size(); }
    double lowest() const { return std::ranges::min(values); }
    double highest() const { return std::ranges::max(values); }
    int countAbove(double bar) const {
        return static_cast<int>(std::ranges::count_if(values, [bar](double value) { return value > bar; }));
    }
    /// Of the mean.
    double standardError() const {
        const double squares = std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
        return std::sqrt(std::max(0.0, squares / size() - mean() * mean()) / size());
    }
    double size() const { return static_cast<double>(values.size()); }

    std::vector<double> values;
};

/// One seed's figures.
using SeedMeasure = std::function<std::vector<double>(int seed)>;

/// Each seed's figures, in the order of the seeds.
std::vector<std::vector<double>> measureSeeds(const Study& study, const SeedMeasure& measure);

/// The figure at that position of every seed's figures.
Sample column(const std::vector<std::vector<double>>& bySeed, std::size_t position);

/// A new player for each game.
using PlayerMaker = std::function<std::unique_ptr<Player>()>;

/// One season of each seed, on the same weather and news for every player. The figures of a season are
/// whether it was finished, its EBIT, the cones sold, the lowest rating of a rented place, then the days of
/// the levels and the upgrades.
std::vector<std::vector<double>> playSeasons(const Study& study, const PlayerMaker& make,
                                             double timeScale = 1);

// Each prints its tables as Markdown.
void studySeasons(const Study& study);
void studyLevers(const Study& study);
void studyPlaces(const Study& study);
void studyPairs(const Study& study);

} // namespace brenlow
