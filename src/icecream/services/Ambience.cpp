/*
 * Maps a place's id to the name of its looping sound through a fixed table, with one sound for
 * every id that is not in it.
 */
#include "icecream/services/Ambience.h"

#include "icecream/model/G.h"

namespace brenlow {

std::string_view ambienceOf(std::string_view placeId) {
    // Several places share a sound. The names are literals, so the returned view stays valid for
    // as long as the program runs.
    static constexpr std::pair<std::string_view, std::string_view> kAmbiences[] = {
        {G::LOCATION_LONDON, "city_ambience_london"},
        {G::LOCATION_LOSANGELES, "city_ambience_people2"},
        {G::LOCATION_MADRID, "city_ambience_people2"},
        {G::LOCATION_PIAZZA_DUOMO, "city_ambience_square"},
        {G::LOCATION_MILANO_NAVIGILI, "city_ambience_italy"},
        {G::LOCATION_MOSCOW, "city_ambience_people2"},
        {G::LOCATION_MUMBAI, "city_ambience_mumbai_birds"},
        {G::LOCATION_MUNICH, "city_ambience_people2"},
        {G::LOCATION_NEW_YORK, "city_ambience_nyc"},
        {G::LOCATION_PARIS, "city_ambience_quiet"},
        {G::LOCATION_RIO, "city_ambience_riohills2"},
        {G::LOCATION_SHANGHAI, "city_ambience_shanghai"},
        {G::LOCATION_SYDNEY, "city_ambience_beach02"},
        {G::LOCATION_TOKYO, "city_ambience_tokyo"},
    };
    // Ids must match exactly, including case; the first match wins.
    for (const auto& [place, ambience] : kAmbiences)
        if (place == placeId)
            return ambience;
    return "city_ambience_traffic";
}

} // namespace brenlow
