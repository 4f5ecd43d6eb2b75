#pragma once

#include "bake/Picture.h"
#include "platform/core/Geometry.h"

#include <map>

namespace brenlow {

/// From a colour as it is drawn to the colour that it becomes, both as "#RRGGBB".
using Palette = std::map<std::string, std::string>;

/// All colours change at once, so two may trade places.
Picture recoloured(Picture picture, const Palette& palette);

/// Moves every element that has a `data-bone` with that bone. Throws std::invalid_argument for an unknown
/// one.
Picture posed(Picture picture, const std::map<std::string, Matrix>& bones);

} // namespace brenlow
