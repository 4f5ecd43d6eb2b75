#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Options.h"

namespace brenlow {

/// A cartoon voice that says timed phonemes on a hand-drawn pitch contour. The tune carries the mood, which
/// is why this is not left to a text-to-speech engine.
Audio synthesiseVoice(Options& options);
/// The same voice chatting in no language, for crowds.
Audio synthesiseChatter(Options& options);

} // namespace brenlow
