// What each purchase is worth, in a situation that suits it.

#include "balance/Trial.h"

#include <cstdio>

namespace brenlow {

namespace {

struct Comparison {
    const char* description;
    Situation situation;
    /// Each is added to the situation by itself.
    std::vector<std::string> levers;
};

// The situations build on each other: the crew is tried in the first and already hired in all the
// others, and the van is tried before the rainy and snowy days count it as owned. No lever is
// among its own situation's purchases, which has to stay so, or the gain would be that of buying a
// thing twice.
std::vector<Comparison> comparisons() {
    const std::vector<std::string> busy = {G::LOCATION_NEW_YORK, G::LOCATION_LONDON, G::LOCATION_TOKYO};
    const std::vector<std::string> smart = {G::LOCATION_PARIS, G::LOCATION_LOSANGELES,
                                            G::LOCATION_PIAZZA_DUOMO};
    const std::vector<std::string> crew = {G::STAFF_CASHIER, G::STAFF_ASSISTANT};
    std::vector<std::string> equipped = crew;
    equipped.insert(equipped.end(), {G::UPGRADE_CASH_MATIC, G::UPGRADE_FAST_ICECREAM_MAKER});
    std::vector<std::string> grown = equipped;
    grown.emplace_back(G::UPGRADE_ICECREAM_VAN);
    return {
        {"first weeks", {.places = smart}, crew},
        {"with staff",
         {.places = smart, .purchases = crew},
         {G::STAFF_ENTERTAINER, G::UPGRADE_SUPER_FRIDGE, G::UPGRADE_SWEETS_DISPENSER,
          G::UPGRADE_SUPER_STEREO}},
        {"busy places",
         {.places = busy, .purchases = crew, .rating = 0.8},
         {G::UPGRADE_CASH_MATIC, G::UPGRADE_FAST_ICECREAM_MAKER}},
        {"new places",
         {.places = busy, .purchases = equipped},
         {G::UPGRADE_SUN_COVER, G::UPGRADE_ICECREAM_DISPENSER}},
        {"well loved", {.places = busy, .purchases = equipped, .rating = 1.2}, {G::UPGRADE_ICECREAM_VAN}},
        {"rainy day",
         {.places = smart, .purchases = grown, .rating = 1, .weather = G::WEATHER_RAIN},
         {G::ADVERTISING_TWITTER, G::ADVERTISING_FACEBOOK, G::ADVERTISING_POSTERS,
          G::ADVERTISING_LOCAL_NEWSPAPER, G::ADVERTISING_LOCAL_TV, G::ADVERTISING_NATIONAL_NEWSPAPER}},
        {"snowy day",
         {.places = busy, .purchases = grown, .rating = 1, .weather = G::WEATHER_SNOW},
         {G::ADVERTISING_NATIONAL_TV}},
    };
}

/// Empty for what is paid by the day, whose cost is in the EBIT already.
std::string paybackDays(const Study& study, const std::string& lever, double dailyGain) {
    GameVars vars;
    vars.setVars(study.settings);
    if (!vars.upgradesDict.contains(lever))
        return "";
    // A cost of 300 and a gain of 40 a day make 7.5 days, shown as 8. Testing for a gain above 0
    // also avoids dividing by zero and a negative number of days.
    return dailyGain > 0 ? std::to_string(std::lround(vars.upgradesDict.at(lever).cost / dailyGain))
                         : "never";
}

} // namespace

void studyLevers(const Study& study) {
    std::printf("| purchase | situation | EBIT a day without | gain | more cones | days to pay back |\n"
                "|---|---|--:|--:|--:|--:|\n");
    for (const Comparison& comparison : comparisons()) {
        // Run once and shared by all the levers of the comparison, so a chance error in this
        // baseline shifts all their gains alike.
        const TrialResult without = runTrial(study, comparison.situation);
        for (const std::string& lever : comparison.levers) {
            // A new copy for each lever, so that they do not pile up: the second is tried without
            // the first.
            Situation situation = comparison.situation;
            situation.purchases.push_back(lever);
            const TrialResult with = runTrial(study, situation);
            const double gain = with.ebit.mean() - without.ebit.mean();
            std::printf("| %s | %s | %.0f | %+.1f ± %.1f | %+.1f | %s |\n", lever.c_str(),
                        comparison.description, without.ebit.mean(), gain,
                        std::hypot(with.ebit.standardError(), without.ebit.standardError()),
                        with.cones.mean() - without.cones.mean(), paybackDays(study, lever, gain).c_str());
        }
    }
    std::printf("\n");
}

} // namespace brenlow
