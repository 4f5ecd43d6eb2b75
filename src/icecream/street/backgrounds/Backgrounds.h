#pragma once

#include "icecream/street/backgrounds/IBackground.h"

#include <string_view>

namespace brenlow {

class TextureAtlas;

/// Builds the scenery of a place from its atlas and starts its ambience. An unknown id gets the campus.
std::unique_ptr<IBackground> makeBackground(std::string_view placeId, const TextureAtlas& atlas);

} // namespace brenlow
