#pragma once

#include "bake/sound/Audio.h"

namespace brenlow {

/// Adds a reverberation that dies away in `seconds` and is `wetDecibels` louder than the sound itself.
void addRoom(Audio& audio, double seconds, double wetDecibels);

} // namespace brenlow
