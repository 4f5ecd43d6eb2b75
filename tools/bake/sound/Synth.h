#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Options.h"

namespace brenlow {

/// Sine partials on a pitch contour: bells, coins, birds, horns and engines.
Audio synthesiseTone(Options& options);
/// A band of noise on a frequency contour: wind, surf, tyres, claps and paper.
Audio synthesiseNoise(Options& options);

} // namespace brenlow
