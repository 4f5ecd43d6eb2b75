#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Options.h"

namespace brenlow {

/// Applies the options that any layer may have, in this order: speed, shape, flutter, fade, highpass,
/// lowpass, pan and room.
void treat(Audio& audio, Options& options);

} // namespace brenlow
