#pragma once

#include "bake/SvgLibrary.h"

namespace brenlow {

/// The animation frames that a `.rig` file lists, posed and recoloured from its drawing. See art/README.md.
std::vector<Picture> picturesOfRig(const std::filesystem::path& file, SvgLibrary& library);

} // namespace brenlow
