#pragma once

#include "platform/core/Random.h"

#include <iterator>

namespace brenlow {

/// The ordeals' own chance, apart from the game's.
class Dice : public SeededRandom {
public:
    /// Mixed, or these would be the very draws of a game on the same seed.
    explicit Dice(std::uint64_t seed) : SeededRandom(~seed) {}

    double between(double low, double high) { return low + next() * (high - low); }
    std::size_t below(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    template <class Range>
    auto& pick(Range& range) {
        return range[below(std::size(range))];
    }
};

} // namespace brenlow
