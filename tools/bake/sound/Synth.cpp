/*
 * Makes two kinds of raw sound from a layer's options: sums of decaying sines, and filtered noise.
 * Both take their length and decay from the same span, follow a contour across that length in
 * short steps, and fade their ends at the close. The final loudness is left to the caller, so the
 * strengths of partials matter only relative to one another.
 */
#include "bake/sound/Synth.h"

#include "bake/sound/Filter.h"

#include <array>
#include <complex>

namespace brenlow {

namespace {

/// Contours are followed in steps this long, far too short to hear.
constexpr std::size_t kControlFrames = 16;
constexpr double kHighestHertz = 16'000;
constexpr double kAttackSeconds = 0.001;
constexpr double kReleaseSeconds = 0.006;

/// A struck sound lasts as long as it takes to fall by 60 dB.
struct Span {
    // With `decay` alone the sound lasts that long; a `length` overrides this. `decay` must stay
    // declared before `seconds`, which is computed from it.
    explicit Span(Options& options)
        : decay(options.has("decay") ? options.positive("decay") : 0),
          seconds(decay > 0 && !options.has("length") ? decay : options.positive("length")) {}

    // With a decay of 2, each of 2 * kRate frames loses an equal share of the 60 dB. A haste of 2,
    // as for a partial at ratio 4, gets there in 1 second. Without a decay the gain stays 1.
    double gainPerFrame(double haste = 1) const {
        return decay > 0 ? fromDecibels(-60 * haste / (decay * kRate)) : 1;
    }

    double decay;
    double seconds;
};

/// Each as a ratio to the pitch and a strength.
std::vector<std::pair<double, double>> readPartials(Options& options) {
    if (!options.has("harmonics"))
        return options.pairs("partials", "1:1");
    std::vector<std::pair<double, double>> sawtooth;
    for (int harmonic = options.integer("harmonics"); harmonic > 0; --harmonic)
        sawtooth.emplace_back(harmonic, 1.0 / harmonic);
    return sawtooth;
}

} // namespace

Audio synthesiseTone(Options& options) {
    const Span span(options);
    const Contour pitch = options.contour("pitch");
    const auto [vibratoHertz, vibratoSemitones] = options.pairs("vibrato", "0:0").front();
    Audio audio(toFrames(span.seconds));

    for (const auto& [ratio, strength] : readPartials(options)) {
        // As on anything struck, the higher partials die sooner.
        const double decay = span.gainPerFrame(std::sqrt(ratio));
        // Starts on the real axis, so the sine, its imaginary part, sets out from 0. Each
        // multiplication turns it by one frame's angle and shrinks it by the decay, and the phase
        // runs on unbroken when `turn` changes.
        std::complex<double> phasor = strength, turn;
        double hertz = 0;
        for (std::size_t i = 0; i < audio.size(); ++i) {
            if (i % kControlFrames == 0) {
                const double bend =
                    vibratoSemitones * std::sin(kTurn * vibratoHertz * static_cast<double>(i) / kRate);
                hertz = ratio * pitch.at(progress(i, audio)) * std::exp2(bend / 12);
                turn = std::polar(decay, kTurn * hertz / kRate);
            }
            phasor *= turn;
            if (hertz < kHighestHertz)
                audio[i] = audio[i] + Frame(phasor.imag(), phasor.imag());
        }
    }
    fadeEnds(audio, kAttackSeconds, kReleaseSeconds);
    return audio;
}

Audio synthesiseNoise(Options& options) {
    const Span span(options);
    const Contour band = options.contour("band");
    const double sharpness = options.positive("q", "0.7");
    const double width = options.number("width", "0");
    const double decay = span.gainPerFrame();
    Audio audio(toFrames(span.seconds));

    // Two filters in a row, since the skirts of one would leave a hiss on everything.
    const auto next = [&](std::array<Filter, 2>& filters, std::size_t frame) {
        double sample = options.draw(-1, 1);
        for (Filter& filter : filters) {
            if (frame % kControlFrames == 0)
                filter.tune(band.at(progress(frame, audio)), sharpness);
            sample = filter.pass(sample).band;
        }
        return sample;
    };
    std::array<Filter, 2> middleFilters, sideFilters;
    double gain = 1;
    for (std::size_t i = 0; i < audio.size(); ++i, gain *= decay) {
        const double middle = next(middleFilters, i);
        // The side has its own draws and filters, so it is unlike the middle. Added on the left
        // and taken away on the right, it gives the width; at width 0 both channels are the same.
        const double side = width > 0 ? width * next(sideFilters, i) : 0;
        audio[i] = Frame(middle + side, middle - side) * gain;
    }
    fadeEnds(audio, kAttackSeconds, kReleaseSeconds);
    return audio;
}

} // namespace brenlow
