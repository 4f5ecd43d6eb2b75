/*
 * Alters a sound in place, one optional step after another, each skipped unless its option is
 * given. Speed comes first because it can change the length, and the contours of later steps are
 * spread over the length that they find.
 */
#include "bake/sound/Treatment.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Room.h"

namespace brenlow {

namespace {

void shape(Audio& audio, const Contour& gain) {
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = audio[i] * gain.at(progress(i, audio));
}

// The gain starts at 1 and swings down to 1 - depth: a depth of 0.4 dips to 0.6 in mid-cycle.
void flutter(Audio& audio, double hertz, double depth) {
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] =
            audio[i] * (1 - depth * (1 - std::cos(kTurn * hertz * static_cast<double>(i) / kRate)) / 2);
}

// `output` picks which of the filter's results to keep, so one loop serves both highpass and
// lowpass.
void filter(Audio& audio, double hertz, double Filter::Outputs::*output) {
    Filter left(hertz), right(hertz);
    for (Frame& frame : audio)
        frame = {left.pass(frame.left).*output, right.pass(frame.right).*output};
}

/// At equal power, so a sound is as loud at the side as in the middle.
void pan(Audio& audio, const Contour& place) {
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // Beyond -1 or 1 one of the roots would be of a negative number. At 1 the left is silent
        // and the right is multiplied by 1.41; the squares of the two gains add up to 2 at any
        // place.
        const double side = std::clamp(place.at(progress(i, audio)), -1.0, 1.0);
        audio[i] = {audio[i].left * std::sqrt(1 - side), audio[i].right * std::sqrt(1 + side)};
    }
}

} // namespace

void treat(Audio& audio, Options& options) {
    if (options.has("speed"))
        audio = atSpeed(audio, options.positive("speed"));
    if (options.has("shape"))
        shape(audio, options.contour("shape"));
    if (options.has("flutter"))
        for (const auto& [hertz, depth] : options.pairs("flutter"))
            flutter(audio, hertz, depth);
    if (options.has("fade")) {
        const double seconds = options.positive("fade");
        fadeEnds(audio, seconds, seconds);
    }
    if (options.has("highpass"))
        filter(audio, options.positive("highpass"), &Filter::Outputs::high);
    if (options.has("lowpass"))
        filter(audio, options.positive("lowpass"), &Filter::Outputs::low);
    if (options.has("pan"))
        pan(audio, options.contour("pan"));
    if (options.has("room")) {
        const auto [seconds, wetDecibels] = options.pairs("room").front();
        addRoom(audio, seconds, wetDecibels);
    }
}

} // namespace brenlow
