#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Workshop.h"

namespace brenlow {

/// A finished sound.
struct Master {
    Audio audio;
    bool isLoop = false;
    /// Every file that went into it.
    std::vector<std::filesystem::path> sources;
};

/// Renders and mixes a recipe's layers. The same recipe always gives the same sound.
Master produce(const Recipe& recipe, const std::filesystem::path& soundFont, const Workshop& workshop);

} // namespace brenlow
