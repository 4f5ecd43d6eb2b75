#pragma once

#include <string>

namespace brenlow {

/// The picture of a weather id within a family of pictures: "sun" gives "weather_icon_sunny".
std::string weatherPicture(std::string_view weather, std::string_view family = "weather_icon_");

} // namespace brenlow
