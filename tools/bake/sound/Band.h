#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Options.h"
#include "bake/sound/Score.h"

namespace brenlow {

/// Plays notes on the sampled instruments of a sound font, one part at a time, so that each can be measured
/// and set in the mix by itself.
class Band {
public:
    /// `score` is null when the recipe has none.
    Band(std::filesystem::path soundFont, const Score* score, const Workshop& workshop)
        : _soundFont(std::move(soundFont)), _score(score), _workshop(workshop) {}

    Audio play(Options& options) const;

private:
    Notes written(Options& options) const;
    Audio sample(const std::vector<Note>& notes, Instrument instrument) const;

    std::filesystem::path _soundFont;
    const Score* _score;
    const Workshop& _workshop;
};

} // namespace brenlow
