#pragma once

#include "platform/display/Sprite.h"

namespace brenlow {

/// The primary place's rain or snow, under an overcast veil. Empty in any other weather.
class WeatherView : public Sprite {
public:
    WeatherView();
};

} // namespace brenlow
