/*
 * Turns a recipe into one finished sound. Its layers are rendered, treated, set to their levels
 * and summed; the sum is then looped or trimmed, levelled and checked for peaks. A layer that
 * names a group is mixed in the same way, one level deeper. One seeded random source serves the
 * whole run, so the order of the draws is part of the result. The master's own options are applied
 * last, as they work on the sum.
 */
#include "bake/sound/Studio.h"

#include "bake/sound/Band.h"
#include "bake/sound/Speech.h"
#include "bake/sound/Synth.h"
#include "bake/sound/Treatment.h"

#include <numeric>

namespace brenlow {

namespace {

/// Leaves room for the overshoot that MP3 coding adds.
constexpr double kHighestPeakDecibels = -1.5;
constexpr double kTailFadeSeconds = 0.02;
constexpr int kDeepestGroup = 8;
/// Holding the peaks down takes a little of the loudness, which is made up; a few rounds of both settle.
constexpr int kLimiterRounds = 3;

const std::map<std::string, Audio (*)(Options&)> kSynthesisers{
    {"tone", &synthesiseTone},
    {"noise", &synthesiseNoise},
    {"voice", &synthesiseVoice},
    {"chatter", &synthesiseChatter},
};

/// Runs `work` on a layer's options and blames that line for whatever goes wrong.
template <class Work>
void onLayer(const Layer& layer, Random& random, Work work) {
    // A group's layers run inside the layer that names the group, so an error may pass through
    // here several times. A SourceError goes on unchanged, which keeps the innermost line as the
    // one to blame.
    try {
        Options options(layer, random);
        work(options);
        options.rejectUnread();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(layer.place, error.what());
    }
}

/// When a layer sounds: at each time of `at`, and from each of those once, or `times` times, either `every`
/// so many seconds or strewn `over` a span.
std::vector<double> entrances(Options& options) {
    const auto count = static_cast<int>(std::ceil(options.positive("times", "1")));
    std::vector<double> moments;
    for (double moment : options.numbers("at", "0")) {
        for (int i = 0; i < count; ++i) {
            if (options.has("over")) {
                // With `times` 3 and `over` 6, each entrance is drawn from a 2-second slot of its
                // own: 0 to 2, 2 to 4 and 4 to 6 after the moment. This keeps them from bunching
                // up.
                moments.push_back(moment + options.positive("over") * options.draw(i, i + 1) / count);
            } else {
                moments.push_back(moment);
                moment += options.number("every", "0");
            }
        }
    }
    return moments;
}

class Desk {
public:
    Desk(const Recipe& recipe, const Band& band, Random& random)
        : _recipe(recipe), _band(band), _random(random) {}

    Audio mix(const std::vector<Layer>& layers, int depth = 0) {
        Audio sum;
        for (const Layer& layer : layers)
            onLayer(layer, _random, [&](Options& options) {
                for (const double moment : entrances(options)) {
                    // Rendered anew for each entrance, so those that use random draws differ from
                    // one another.
                    Audio audio = render(layer.name, options, depth);
                    treat(audio, options);
                    setLoudness(audio, options.number("level", "0"));
                    addTo(sum, audio, toFrames(moment));
                }
            });
        return sum;
    }

private:
    Audio render(const std::string& name, Options& options, int depth) {
        if (name == "part")
            return _band.play(options);
        if (kSynthesisers.contains(name))
            return kSynthesisers.at(name)(options);
        if (!_recipe.groups.contains(name))
            throw std::runtime_error("there is no source, preset or group called " + name);
        // The recipe's own layers are at depth 0, so eight groups may nest and a ninth throws.
        // Without this a group that names itself would recurse without end.
        if (depth == kDeepestGroup)
            throw std::runtime_error("the group " + name + " contains itself");
        return mix(_recipe.groups.at(name), depth + 1);
    }

    const Recipe& _recipe;
    const Band& _band;
    Random& _random;
};

void finish(Master& master, double loopSeconds, Options& options) {
    treat(master.audio, options);
    master.isLoop = loopSeconds > 0;
    if (master.isLoop) {
        master.audio = foldedIntoLoop(master.audio, toFrames(loopSeconds));
    } else {
        trimTail(master.audio);
        fadeEnds(master.audio, 0, kTailFadeSeconds);
    }
    const double level = options.number("level");
    setLoudness(master.audio, level);
    if (options.has("limit")) {
        const double ceiling = options.number("limit");
        if (ceiling >= 0)
            throw std::runtime_error("a limit is in decibels below full scale");
        for (int round = 0; round < kLimiterRounds; ++round) {
            limitPeaks(master.audio, fromDecibels(ceiling), master.isLoop);
            setLoudness(master.audio, level);
        }
        // Ends on the limiter and not on the level, since making up the loudness can lift the
        // peaks over the ceiling again.
        limitPeaks(master.audio, fromDecibels(ceiling), master.isLoop);
    }
    // A peak of 0.9 is about -0.9 dB, which is 0.6 dB too high and throws. Silence gives minus
    // infinity and passes.
    const double excess = 20 * std::log10(peak(master.audio)) - kHighestPeakDecibels;
    if (excess > 0)
        throw std::runtime_error("the mix peaks " + std::to_string(excess) + " dB too high");
}

// `ab` gives 97 * 131 + 98 = 12805. Long names wrap round, which is well defined for unsigned
// numbers.
std::uint64_t seedOf(const std::string& name) {
    return std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                           [](std::uint64_t seed, unsigned char letter) { return seed * 131 + letter; });
}

} // namespace

Master produce(const Recipe& recipe, const std::filesystem::path& soundFont, const Workshop& workshop) {
    const std::filesystem::path& file = recipe.files.front();
    // The seed is the file name without folder or extension: moving a recipe keeps its draws,
    // renaming it changes them.
    SeededRandom random(seedOf(file.stem().string()));
    Master master{.sources = recipe.files};
    onLayer(recipe.master, random, [&](Options& options) {
        std::optional<Score> score;
        if (options.has("score")) {
            master.sources.push_back(file.parent_path() / options.text("score"));
            score.emplace(master.sources.back(), options.indices("form"), workshop);
        }
        const Band band(soundFont, score ? &*score : nullptr, workshop);
        master.audio = Desk(recipe, band, random).mix(recipe.layers);
        // A score sets the length of the loop itself. Otherwise `loop` does, and its default of 0
        // means a sound that ends.
        finish(master, score ? score->seconds() : options.number("loop", "0"), options);
    });
    return master;
}

} // namespace brenlow
