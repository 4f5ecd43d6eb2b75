/*
 * Plays a rhythm pattern on held chords. Each bar of the pattern is divided evenly into its
 * letters, and each letter strikes, rests or prolongs whatever is held at that moment.
 */
#include "bake/sound/Figure.h"

#include "bake/sound/Options.h"
#include "bake/sound/Score.h"

#include <algorithm>

namespace brenlow {

namespace {

constexpr double kRounding = 1e-4;
const std::map<char, double> kStrokeForces{{'X', 1.15}, {'x', 1.0}, {'o', 0.78}};

// The tolerance absorbs rounding in step times. With a chord change at 2 s, a step computed as
// 1.99999 finds the new chord and not the old one.
std::vector<Note> chordAt(const std::vector<Note>& notes, double moment) {
    std::vector<Note> chord;
    for (const Note& note : notes)
        if (note.start <= moment + kRounding && moment + kRounding < note.end)
            chord.push_back(note);
    std::ranges::sort(chord, {}, &Note::key);
    return chord;
}

std::vector<Note> strike(std::vector<Note> chord, char letter) {
    if (letter >= '1' && letter <= '9') {
        // Digits count up from the lowest note and go on an octave higher: 5 on a three-note chord
        // is its second note, 12 keys up. The chord must not be empty, or this divides by zero.
        const auto [octaves, index] = std::div(letter - '1', static_cast<int>(chord.size()));
        chord[index].key += 12 * octaves;
        return {chord[index]};
    }
    if (!kStrokeForces.contains(letter))
        throw std::runtime_error(std::string("a figure has no letter ") + letter);
    for (Note& note : chord)
        note.velocity *= kStrokeForces.at(letter);
    return chord;
}

} // namespace

std::vector<Note> applyFigure(const Notes& held, const std::string& figure, double strumSeconds) {
    const std::vector<std::string> bars = split(figure, '|');
    const int lastBar =
        held.notes.empty() ? -1 : barAt(std::ranges::max(held.notes, {}, &Note::end).end, held.barSeconds);
    std::vector<Note> played;
    for (int bar = 0; bar <= lastBar; ++bar) {
        // A figure shorter than the piece starts over.
        const std::string& letters = bars[bar % bars.size()];
        const auto timeOf = [&](std::size_t step) {
            const auto steps = static_cast<double>(letters.size());
            return (bar + std::min(static_cast<double>(step), steps) / steps) * held.barSeconds;
        };
        for (std::size_t step = 0; step < letters.size(); ++step) {
            const std::vector<Note> chord = chordAt(held.notes, timeOf(step));
            if (letters[step] == '.' || letters[step] == '-' || chord.empty())
                continue;
            // Dashes prolong a stroke within its bar: in a 2 s bar, "X--." sounds until 1.5 s. If
            // they reach the end of the bar, the search gives npos, which timeOf caps at the bar
            // line.
            const double release = timeOf(letters.find_first_not_of('-', step + 1));
            double start = timeOf(step);
            for (const Note& note : strike(chord, letters[step])) {
                played.push_back({start, std::min(release, note.end), note.key, note.velocity});
                start += strumSeconds;
            }
        }
    }
    return played;
}

} // namespace brenlow
