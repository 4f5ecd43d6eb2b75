/*
 * Draws the day's weather and news at random from the loaded settings; both count on
 * `randomInt(n)` giving 1 to n.
 */
#include "icecream/model/DailyDraws.h"

#include "icecream/model/G.h"
#include "icecream/model/data/GameVars.h"
#include "zq/maths/Math2.h"

#include <algorithm>

namespace brenlow {

namespace {

struct WeatherOdds {
    int upToRoll;
    const char* weather;
};

constexpr std::array<WeatherOdds, 4> kWeatherOdds = {
    {{9, G::WEATHER_SUN}, {15, G::WEATHER_CLOUD}, {19, G::WEATHER_RAIN}, {20, G::WEATHER_SNOW}}};

} // namespace

void drawWeather(GameVars& vars) {
    for (auto& [name, place] : vars.placeDict) {
        const int roll = Math2::randomInt(kWeatherOdds.back().upToRoll);
        // Finds the first row whose bound is not below the roll: 9 is still sun, 10 to 15 are
        // cloud, and only 20 is snow.
        const auto odds = std::ranges::lower_bound(kWeatherOdds, roll, {}, &WeatherOdds::upToRoll);
        place.weather = &vars.weatherDict.at(odds->weather);
    }
}

int drawNews(const GameVars& vars) {
    std::vector<const PlaceData*> candidates = vars.places();
    std::erase_if(candidates, [](const PlaceData* place) { return place->unlocked != 0; });
    // Throws when no candidate is left.
    const PlaceData* place = candidates.at(Math2::randomInt(static_cast<int>(candidates.size())) - 1);
    // For id 3 this gives 6 or 7.
    return 2 * place->id + Math2::randomInt(2) - 1;
}

} // namespace brenlow
