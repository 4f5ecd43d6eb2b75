/*
 * Runs one kind of ordeal, chosen by name, for consecutive seeds until the rounds or the time run
 * out, and then prints the tally. The first exception ends the run with status 1, and words that
 * make no sense give the usage and status 2.
 */
#include "rough/Kills.h"
#include "rough/RandomTaps.h"
#include "rough/ReplyFuzzer.h"
#include "rough/SaveFuzzer.h"

#include <chrono>
#include <cstdio>
#include <span>

namespace {

using namespace brenlow;

// The 60 seconds and the 2000 gestures repeat constants of the code and must change with them.
constexpr char kUsage[] =
    "Usage: rough saves|replies|kills|taps [--seed N] [--rounds N] [--seconds N]\n"
    "Mistreats the game until the rounds or the seconds are up (60 seconds if neither is given), and prints\n"
    "what that covered. Use the sanitizers' build. Each round takes the next seed and shows it, so\n"
    "--seed N --rounds 1 repeats the one that failed. A round of taps is 2000 gestures.\n";
constexpr long kDefaultSeconds = 60;

template <class Kind>
std::unique_ptr<Ordeal> make() {
    return std::make_unique<Kind>();
}

// Holds functions rather than objects, so only the chosen ordeal is built; two of them play a
// whole season in their constructor.
const std::map<std::string_view, std::unique_ptr<Ordeal> (*)()> kOrdeals{{"saves", make<SaveFuzzer>},
                                                                         {"replies", make<ReplyFuzzer>},
                                                                         {"kills", make<Kills>},
                                                                         {"taps", make<RandomTaps>}};

/// Zero is no limit.
struct Plan {
    long seed = 1;
    long rounds = 0;
    long seconds = 0;
};

/// False for options that make no sense.
bool readOptions(std::span<char*> words, Plan& plan) {
    // Points into the plan, so a value read below lands in its field directly.
    const std::map<std::string_view, long*> options{
        {"--seed", &plan.seed}, {"--rounds", &plan.rounds}, {"--seconds", &plan.seconds}};
    // Takes the words in pairs. atol gives 0 for what is not a number, so "--rounds x" is refused
    // just like "--rounds 0". An unknown or unpaired word stays behind and makes the final test
    // fail.
    for (; words.size() >= 2 && options.contains(words[0]); words = words.subspan(2))
        if ((*options.at(words[0]) = std::atol(words[1])) <= 0)
            return false;
    if (plan.rounds == 0 && plan.seconds == 0)
        plan.seconds = kDefaultSeconds;
    return words.empty();
}

void run(Ordeal& ordeal, const Plan& plan) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(plan.seconds);
    long rounds = 0;
    // At least one round is run, and the time is looked at only between rounds, so a long one may
    // overrun it. The count is never 0 after the increment, which is how zero rounds means no
    // limit. Seed 5 with 3 rounds runs 5, 6 and 7.
    do {
        // Shown before the round begins, so that the seed of one that throws or crashes is on the
        // screen.
        std::fprintf(stderr, "\rseed %ld ", plan.seed + rounds);
        ordeal.round(plan.seed + rounds);
    } while (++rounds != plan.rounds && (plan.seconds == 0 || std::chrono::steady_clock::now() < end));

    std::printf("\n%9ld rounds\n", rounds);
    for (const auto& [what, count] : ordeal.tally)
        std::printf("%9ld %s\n", count, what.c_str());
}

} // namespace

int main(int argc, char** argv) {
    Plan plan;
    // The count is tested first, as argv[1] and the span from argv + 2 need at least two words.
    if (argc < 2 || !kOrdeals.contains(argv[1]) || !readOptions({argv + 2, argv + argc}, plan)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        // The ordeal is built inside the try as well, so a season that fails in its constructor is
        // reported like a failed round.
        run(*kOrdeals.at(argv[1])(), plan);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return 1;
    }
}
