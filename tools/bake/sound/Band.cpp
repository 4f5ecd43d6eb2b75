/*
 * Turns the options of one part into sound. The notes are found first, then reshaped by a figure
 * and a choice of bars, then made slightly uneven, and finally rendered by FluidSynth through a
 * MIDI file and a raw audio file.
 */
#include "bake/sound/Band.h"

#include "bake/sound/Figure.h"

#include <algorithm>

namespace brenlow {

namespace {

constexpr double kRingSeconds = 2.5;
constexpr double kDrumVelocity = 90;

// The start decides: a note that begins in a dropped bar goes, even if it sounds on into a kept
// one.
void keepBars(Notes& part, const std::vector<int>& bars) {
    std::erase_if(part.notes, [&](const Note& note) {
        return std::ranges::count(bars, barAt(note.start, part.barSeconds)) == 0;
    });
}

/// A player is never quite even, in time or in touch, and lifts each note before the next.
void perform(std::vector<Note>& notes, Options& options) {
    constexpr double kLateSeconds = 0.006, kUnevenness = 0.05, kShortestSeconds = 0.02;
    const int transposition = options.integer("transpose", "0");
    const double held = options.positive("hold", "0.95");
    for (Note& note : notes) {
        // Measured before the start is moved. A note of 0.5 s at hold 0.95 lasts 0.475 - 0.006 =
        // 0.469 s, which makes up for the delay added to its start.
        const double seconds = (note.end - note.start) * held - kLateSeconds;
        note.key += transposition;
        note.start += options.draw(0, kLateSeconds);
        note.end = note.start + std::max(seconds, kShortestSeconds);
        note.velocity *= 1 + options.draw(-kUnevenness, kUnevenness);
    }
}

} // namespace

Audio Band::play(Options& options) const {
    Notes part = written(options);
    if (options.has("figure"))
        part.notes = applyFigure(part, options.text("figure"), options.number("strum", "0"));
    // Bars are chosen after the figure. The other way round, a chord held over from a dropped bar
    // would be gone before the figure could strike it in a kept one.
    if (options.has("bars"))
        keepBars(part, options.indices("bars"));
    if (part.notes.empty())
        throw std::runtime_error("this part has no notes");
    perform(part.notes, options);
    return sample(part.notes, {options.integer("bank", "0"), options.integer("program", "0")});
}

Notes Band::written(Options& options) const {
    // Notes given in the options win over the score.
    if (options.has("notes"))
        return readAbc("X:1\nM:none\nL:1/8\nQ:1/4=" + options.text("tempo", "120") +
                           "\nK:C\n%%MIDI nobeataccents\n" + options.text("notes") + '\n',
                       _workshop);
    if (!_score)
        throw std::runtime_error("a part needs notes=, or a score= on the master line");
    // One note as long as the score, so that a figure finds it held at each step and can break it
    // into strokes.
    if (options.has("drum"))
        return {{{0, _score->seconds(), options.integer("drum"), kDrumVelocity}}, _score->barSeconds()};
    return _score->voice(options.text("voice"));
}

Audio Band::sample(const std::vector<Note>& notes, Instrument instrument) const {
    const std::string midi = _workshop.path("part.mid"), raw = _workshop.path("part.raw");
    writeBytes(midi, writeMidi(notes, instrument, kRingSeconds));
    // Rate and sample format must agree with kRate and Frame, because the output is copied into
    // frames byte for byte.
    _workshop.run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--reverb=0", "--chorus=0",
                   "--sample-rate=44100", "--audio-bufsize=4096", "--audio-file-type=raw",
                   "--audio-file-format=float", "-o", "synth.dynamic-sample-loading=1", "-o",
                   "synth.lock-memory=0", "--fast-render=" + raw, _soundFont.string(), midi});
    const std::string bytes = readBytes(raw);
    Audio audio(bytes.size() / sizeof(Frame));
    std::copy_n(bytes.data(), audio.size() * sizeof(Frame), reinterpret_cast<char*>(audio.data()));
    trimTail(audio);
    return audio;
}

} // namespace brenlow
