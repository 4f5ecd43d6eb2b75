#pragma once

#include "rough/Ordeal.h"
#include "rough/RealSaves.h"

namespace brenlow {

/// Each round kills a process that saves a long game over and over, and relaunches on what it left. The
/// relaunch must continue from the last save that was finished, or from the one that was under way.
class Kills : public Ordeal {
public:
    Kills();

    void round(std::uint64_t seed) override;

private:
    /// Kept from round to round, with whatever the killed leave lying about.
    TemporaryFolder _home;
};

} // namespace brenlow
