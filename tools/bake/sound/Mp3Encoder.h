#pragma once

#include "bake/sound/Studio.h"

namespace brenlow {

/// The bytes of an MP3 file that decodes to exactly the master's length.
std::string encodeMp3(const Master& master, const Workshop& workshop);

} // namespace brenlow
