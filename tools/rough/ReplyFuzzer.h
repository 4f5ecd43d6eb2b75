#pragma once

#include "rough/Ordeal.h"

namespace brenlow {

/// Each round is a launch in which the player keeps at the scores panel, while a server on loopback damages
/// most of the real leaderboard's replies.
class ReplyFuzzer : public Ordeal {
public:
    void round(std::uint64_t seed) override;
};

} // namespace brenlow
