#pragma once

#include "balance/Study.h"

namespace brenlow {

/// A business at some point of a season, set up directly and held there for a few days, so that two which
/// differ in one thing can be compared. Each place charges what its popularity bears.
struct Situation {
    std::vector<std::string> places;
    /// The upgrades owned, the staff hired and the promotions bought.
    std::vector<std::string> purchases;
    /// 0 leaves each place the rating that it starts with.
    double rating = 0;
    /// Empty for the weather as it comes.
    std::string weather;
    double timeScale = 1;
};

/// For each seed, the mean of its days.
struct TrialResult {
    Sample ebit;
    Sample cones;
};

TrialResult runTrial(const Study& study, const Situation& situation);

} // namespace brenlow
