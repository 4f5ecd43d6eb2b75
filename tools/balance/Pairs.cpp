// What each purchase and place is worth over whole seasons: each player's season against the same season,
// seed by seed, played without that one thing.

#include "autoplay/Players.h"
#include "autoplay/SkilledPlayer.h"
#include "balance/Study.h"

#include <cstdio>

namespace brenlow {

namespace {

/// A difference is measured when it is more than this many standard errors from 0.
constexpr double kMeasurable = 2;

struct Gain {
    double mean;
    double standardError;

    // A mean of 50 with an error of 20 counts, as 50 is more than 40; with an error of 30 it does
    // not. Being strict, the test also turns down a thing that changed no season, where both
    // numbers are 0.
    bool isMeasured() const { return std::abs(mean) > kMeasurable * standardError; }
};

/// A player's seasons with everything that it would use.
template <class Strategy>
struct Contestant {
    Sample ebit;

    // Played once and kept, as every gain is measured against these same seasons.
    explicit Contestant(const Study& study) : ebit(seasonEbit(study, {})) {}

    static Sample seasonEbit(const Study& study, const std::string& forgone) {
        return column(playSeasons(study, [&forgone] { return std::make_unique<Strategy>(forgone); }), 1);
    }

    // Subtracts season by season, so the luck that two seasons share through their seed drops out.
    // Seasons of 900 and 500 against 800 and 420 differ by 100 and 80, a steady gain of 90, though
    // they lie 400 apart. Both samples must hold the same seeds in the same order.
    Gain gainOf(const Study& study, const std::string& name) const {
        const Sample without = seasonEbit(study, name);
        Sample differences;
        for (std::size_t seed = 0; seed < ebit.values.size(); ++seed)
            differences.add(ebit.values[seed] - without.values[seed]);
        return {differences.mean(), differences.standardError()};
    }
};

std::string describe(const Gain& gain) {
    char text[64];
    std::snprintf(text, sizeof text, "%+.0f ± %.0f", gain.mean, gain.standardError);
    return text;
}

} // namespace

void studyPairs(const Study& study) {
    GameVars vars;
    vars.setVars(study.settings);
    std::vector<std::string> names;
    for (const UpgradeData* upgrade : vars.upgrades())
        names.push_back(upgrade->name);
    for (const StaffData* staff : vars.staff())
        names.push_back(staff->name);
    for (const PromotionData* promotion : vars.promotions())
        names.push_back(promotion->name);
    for (const PlaceData* place : vars.places())
        names.push_back(place->name);
    // An empty `only` keeps every name. A name in it that matches nothing is passed over without a
    // message.
    if (!study.only.empty())
        std::erase_if(names,
                      [&](const std::string& name) { return std::ranges::count(study.only, name) == 0; });

    const Contestant<SkilledPlayer> skilled(study);
    const Contestant<ExpandingPlayer> expanding(study);
    std::printf("A season's EBIT with everything: skilled %.0f, expanding %.0f.\n\n", skilled.ebit.mean(),
                expanding.ebit.mean());
    std::printf("| what it gains | skilled | expanding | verdict |\n|---|--:|--:|---|\n");
    for (const std::string& name : names) {
        const Gain first = skilled.gainOf(study, name);
        const Gain second = expanding.gainOf(study, name);
        // One player with a measured gain is enough for `pays`, while `loses` needs both means
        // below 0, measured or not. The two cannot hold at once, so the order in which they are
        // tested does not matter.
        const bool pays = (first.isMeasured() && first.mean > 0) || (second.isMeasured() && second.mean > 0);
        const bool loses = first.mean < 0 && second.mean < 0;
        std::printf("| %s | %s | %s | %s |\n", name.c_str(), describe(first).c_str(),
                    describe(second).c_str(),
                    loses  ? "loses"
                    : pays ? "pays"
                           : "not measured");
        // Each row has two more sets of seasons to play, so it is shown as soon as it is ready.
        std::fflush(stdout);
    }
    std::printf("\n");
}

} // namespace brenlow
