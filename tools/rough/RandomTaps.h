#pragma once

#include "rough/Ordeal.h"
#include "rough/RealSaves.h"

namespace brenlow {

/// Each round is a launch, on some screen size and at some point of a season, in the hands of a small child:
/// taps, double-taps, drags, holds, two fingers and trips to the background, with no regard for transitions.
/// The game must report no error, show no screen twice, always have a way on, and leave a save that loads.
class RandomTaps : public Ordeal {
public:
    void round(std::uint64_t seed) override;

private:
    RealSaves _saves;
};

} // namespace brenlow
