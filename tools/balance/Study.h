#pragma once

#include "harness/TestRuntime.h"
#include "icecream/model/Model.h"
#include "icecream/model/data/BuiltInData.h"

#include <cmath>
#include <numeric>

namespace brenlow {

/// What to measure, and how often.
struct Study {
    int seeds = 100;
    std::string settings{embedded::settingCSV()};
};

/// A new game on the study's settings.
struct StudiedGame : TestRuntime {
    StudiedGame(const Study& study, int seed) : TestRuntime({.seed = static_cast<std::uint64_t>(seed)}) {
        model.setVars(study.settings);
        model.startGame();
    }

    Model& model = Model::inst();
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

// Each prints its tables as Markdown.
void studySeasons(const Study& study);
void studyLevers(const Study& study);
void studyPlaces(const Study& study);

} // namespace brenlow
