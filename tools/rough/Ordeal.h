#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace brenlow {

class TestRuntime;

/// One way of mistreating the game, in rounds that each follow from a seed. A round throws when the game
/// misbehaves; bad memory and leaks are for the sanitizers to find.
class Ordeal {
public:
    virtual ~Ordeal() = default;

    virtual void round(std::uint64_t seed) = 0;

    /// How often each thing has happened: the evidence that the rounds got somewhere.
    std::map<std::string, long> tally;
};

void require(bool condition, std::string_view complaint);
void requireNoErrors(const TestRuntime& run);

} // namespace brenlow
