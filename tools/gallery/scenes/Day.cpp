#include "gallery/Gallery.h"
#include "icecream/simulation/Customer.h"
#include "icecream/street/CustomerView.h"
#include "platform/core/Text.h"
#include "zq/maths/Math2.h"

namespace brenlow::gallery {

namespace {

struct Day {
    /// The first is the one shown.
    std::vector<const char*> places{G::LOCATION_CORVESSI};
    const char* weather = G::WEATHER_SUN;
    /// Every upgrade (the van only if asked for), all staff and all promotions.
    bool hasEverything = false;
    bool hasVan = false;
};

int queueLength() {
    return static_cast<int>(
        std::ranges::count_if(GameDriver::all<CustomerView>(),
                              [](const CustomerView* view) { return view->customer().isAtVendor(); }));
}

/// As many as may wait at the primary place, with everything that has been bought.
int longestQueue(const GameDriver& game, const Day& day) {
    return std::max(1, Math2::toInt(game.model().vars().placeDict.at(day.places.front()).queueLength *
                                    game.model().upgradedQueueLength()));
}

/// Trades until the queue is long (full, with everything bought), or half the day has gone.
void trade(GameDriver& game, const Day& day) {
    game.reachMenus();
    game.planDay(day.places, day.weather);
    if (day.hasEverything)
        game.buyEverything(day.hasVan);
    game.startDay();
    game.advance(14'000);
    const int wanted = day.hasEverything ? longestQueue(game, day) : 3;
    game.advanceUntil([&] { return queueLength() >= wanted; }, game.model().dayDuration() * 500.0);
    game.advance(600);
}

Scene dayScene(const Day& day) {
    return [day](GameDriver& game) { trade(game, day); };
}

Scene mixerScene(const Day& day, const char* tab) {
    return [day, tab](GameDriver& game) {
        trade(game, day);
        game.tap(tab);
        game.settle();
    };
}

void addPlaces() {
    for (const char* place : kPlaces) {
        scenes()[concat("place/", place)] = dayScene({.places = {place}});
        scenes()[concat("crowded/", place)] =
            dayScene({.places = {place}, .hasEverything = true, .hasVan = true});
        scenes()[concat("crowded-stall/", place)] = dayScene({.places = {place}, .hasEverything = true});
    }
}

const std::vector kThreePlaces{G::LOCATION_PARIS, G::LOCATION_MILANO_NAVIGILI, G::LOCATION_RIO};

const Scenes places(addPlaces);
const Scenes days{
    {"day/sun", dayScene({})},
    {"day/rain", dayScene({.places = {G::LOCATION_LONDON}, .weather = G::WEATHER_RAIN})},
    {"day/snow", dayScene({.places = {G::LOCATION_MUNICH}, .weather = G::WEATHER_SNOW})},
    {"day/everything",
     dayScene({.places = kThreePlaces, .weather = G::WEATHER_CLOUD, .hasEverything = true})},
    {"day/mixer-one", mixerScene({}, "tab_0")},
    {"day/mixer-three", mixerScene({.places = kThreePlaces, .hasEverything = true}, "tab_1")},
};

} // namespace

} // namespace brenlow::gallery
