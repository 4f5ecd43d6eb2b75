#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenlow {

/// Times are in seconds.
struct Note {
    double start;
    double end;
    int key;
    double velocity;
};

/// The notes of a MIDI file with one tempo and one metre.
struct Notes {
    std::vector<Note> notes;
    double barSeconds = 0;
};

/// A preset of the sound font.
struct Instrument {
    static constexpr int kDrumBank = 128;

    int bank = 0;
    int program = 0;
};

Notes readMidi(std::string_view bytes);
/// The file runs on for `ringSeconds` after the last note, which gives it time to die away.
std::string writeMidi(const std::vector<Note>& notes, Instrument instrument, double ringSeconds);

} // namespace brenlow
