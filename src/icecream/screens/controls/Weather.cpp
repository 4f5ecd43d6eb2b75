/*
 * Turns a weather id into a picture name: sun and cloud become adjectives, and other ids are
 * appended to the family unchanged.
 */
#include "icecream/screens/controls/Weather.h"

#include "icecream/model/G.h"

namespace brenlow {

std::string weatherPicture(std::string_view weather, std::string_view family) {
    const std::string_view look = weather == G::WEATHER_SUN     ? "sunny"
                                  : weather == G::WEATHER_CLOUD ? "cloudy"
                                                                : weather;
    return std::string(family).append(look);
}

} // namespace brenlow
