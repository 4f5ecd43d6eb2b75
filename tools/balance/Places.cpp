// What each place earns as a business grows, and whether any three are always the ones to rent.

#include "balance/Trial.h"
#include "icecream/model/DailyDraws.h"

#include <cstdio>
#include <set>

namespace brenlow {

namespace {

constexpr int kDaysDrawn = 10'000;

/// A grown business's EBIT a day, by place and then by weather.
using Earnings = std::map<std::string, std::map<std::string, double>>;

Situation staffedAt(const std::string& place) {
    return {.places = {place}, .purchases = {G::STAFF_CASHIER, G::STAFF_ASSISTANT}};
}

Situation grownAt(const std::string& place) {
    Situation situation = staffedAt(place);
    situation.rating = 1;
    situation.purchases.insert(situation.purchases.end(),
                               {G::UPGRADE_CASH_MATIC, G::UPGRADE_ICECREAM_DISPENSER,
                                G::UPGRADE_FAST_ICECREAM_MAKER, G::UPGRADE_ICECREAM_VAN});
    return situation;
}

/// The change in cones sold, in per cent.
double fastForwardChange(const Study& study, Situation situation, const TrialResult& normal) {
    situation.timeScale = Model::kFastTimeScale;
    return 100 * (runTrial(study, situation).cones.mean() / normal.cones.mean() - 1);
}

// Prints one row in pieces, in the order of the header in studyPlaces, and leaves the EBIT of the
// four weathers in `earnings` for studyBestThree.
void studyPlace(const Study& study, const std::string& place, Earnings& earnings) {
    const Situation alone{.places = {place}};
    const TrialResult first = runTrial(study, alone);
    std::printf("| %s | %.0f | %.0f |", place.c_str(), first.ebit.mean(),
                runTrial(study, staffedAt(place)).ebit.mean());
    for (const char* weather : {G::WEATHER_SUN, G::WEATHER_CLOUD, G::WEATHER_RAIN, G::WEATHER_SNOW}) {
        Situation grown = grownAt(place);
        grown.weather = weather;
        earnings[place][weather] = runTrial(study, grown).ebit.mean();
        std::printf(" %.0f |", earnings[place][weather]);
    }
    // The grown trials above each had a weather set, so the grown comparison needs a normal run of
    // its own.
    std::printf(" %+.0f%% | %+.0f%% |\n", fastForwardChange(study, alone, first),
                fastForwardChange(study, grownAt(place), runTrial(study, grownAt(place))));
}

// Runs no trials: for each drawn day it looks up what the places earn in that day's weather. `at`
// throws for a place or a weather that is not in the table, so a new kind of weather has to join
// the loop in studyPlace too.
void studyBestThree(GameVars& vars, const Earnings& earnings) {
    const TestRuntime run;
    std::map<std::set<std::string>, int> wins;
    for (int day = 0; day < kDaysDrawn; ++day) {
        drawWeather(vars);
        auto places = vars.places();
        std::ranges::sort(places, std::greater(), [&](const PlaceData* place) {
            return earnings.at(place->name).at(place->weather->name);
        });
        // A set ignores order, so the same three places count as one entry whichever of them
        // earned most. There must be at least three places.
        ++wins[{places[0]->name, places[1]->name, places[2]->name}];
    }
    // Of equally frequent sets, the first in the map's order is taken. The map cannot be empty
    // here, as at least one day is drawn.
    const auto& [favourites, days] =
        *std::ranges::max_element(wins, {}, [](const auto& win) { return win.second; });
    std::printf("\nOver %d days of weather, %zu different sets of three places were a grown business's best. "
                "The most frequent,",
                kDaysDrawn, wins.size());
    for (const std::string& place : favourites)
        std::printf(" %s,", place.c_str());
    std::printf(" was best on %.0f%% of them.\n\n", 100.0 * days / kDaysDrawn);
}

} // namespace

void studyPlaces(const Study& study) {
    GameVars vars;
    vars.setVars(study.settings);
    std::printf(
        "| EBIT a day | alone | staffed | grown: sun | cloud | rain | snow | fast forward: alone | grown |\n"
        "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    Earnings earnings;
    for (const PlaceData* place : vars.places())
        studyPlace(study, place->name, earnings);
    // Has to follow the loop, which fills in the earnings of every place.
    studyBestThree(vars, earnings);
}

} // namespace brenlow
