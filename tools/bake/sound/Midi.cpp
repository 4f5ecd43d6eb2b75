/*
 * Turns the bytes of a MIDI file into notes in seconds, and notes back into such bytes. On the way
 * in, a cursor cuts up the chunks and one collector gathers the notes of all tracks, timed in
 * crotchets until the last track is done. On the way out, notes become messages stamped with a
 * tick, which are sorted and only then written as the gaps between them.
 */
#include "bake/sound/Midi.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brenlow {

namespace {

enum Status {
    kNoteOff = 0x80,
    kNoteOn = 0x90,
    kControl = 0xB0,
    kProgram = 0xC0,
    kPressure = 0xD0,
    kMeta = 0xFF
};
enum Meta { kEndOfTrack = 0x2F, kTempo = 0x51, kMetre = 0x58 };
constexpr int kDrumChannel = 9;
constexpr int kHighestValue = 127;

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : _bytes(bytes) {}

    bool isEmpty() const { return _bytes.empty(); }

    // Moves the cursor past what it returns. Asking for more than is left throws std::out_of_range
    // from the second substr, so a truncated file stops here.
    Bytes take(std::size_t count) {
        const Bytes taken(_bytes.substr(0, count));
        _bytes = _bytes.substr(count);
        return taken;
    }

    int number(int size = 1) {
        int value = 0;
        for (const unsigned char byte : take(size)._bytes)
            value = value << 8 | byte;
        return value;
    }

    /// Seven bits to a byte; the top bit says that more follow.
    int varying() {
        // The bytes 0x81 0x48 give 1 << 7 | 0x48, which is 200.
        for (int value = 0;;) {
            const int byte = number();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return value;
        }
    }

    Bytes chunk() {
        take(4);
        return take(number(4));
    }

private:
    std::string_view _bytes;
};

/// Collects notes, timed in crotchets until the tempo is known.
struct Reader {
    void readTrack(Bytes track) {
        // abc2midi starts each note a tick late; a coarser grid puts it back on its beat.
        constexpr double kGrid = 96;
        for (int tick = 0; !track.isEmpty();) {
            tick += track.varying();
            readEvent(track, std::round(tick * kGrid / ticksPerCrotchet) / kGrid);
        }
    }

    void readEvent(Bytes& track, double time) {
        const int status = track.number();
        const int first = track.number();
        if (status == kMeta)
            return readMeta(first, track.take(track.varying()));
        const int kind = status & 0xF0;
        // Program changes and channel pressure carry one data byte, not two; taking a second would
        // put the rest of the track out of step.
        const int second = kind == kProgram || kind == kPressure ? 0 : track.number();
        // A note-on of velocity 0 goes to the branch below, since MIDI lets it stand for a
        // note-off.
        if (kind == kNoteOn && second > 0) {
            sounding.at(first) = notes.size();
            notes.push_back({time, time, first, static_cast<double>(second)});
        } else if (kind == kNoteOn || kind == kNoteOff) {
            notes.at(sounding.at(first)).end = time;
        }
    }

    void readMeta(int type, Bytes data) {
        if (type == kTempo) {
            crotchetSeconds = data.number(3) / 1e6;
        } else if (type == kMetre) {
            // Read in a statement of its own, because the operands below may be evaluated in
            // either order. 6/8 arrives as 6 and 3, and 4 * 6 / 2^3 makes 3 crotchets.
            const int beats = data.number();
            crotchetsPerBar = 4 * beats / std::exp2(data.number());
        }
    }

    int ticksPerCrotchet;
    double crotchetSeconds = 0.5;
    double crotchetsPerBar = 4;
    std::vector<Note> notes;
    std::array<std::size_t, kHighestValue + 1> sounding{};
};

// Keeps the low eight bits of each value, so callers may pass a shifted number without masking it.
std::string bytesOf(std::initializer_list<long> values) {
    return {values.begin(), values.end()};
}

// Builds the number from its last byte forwards: 200 gives 0x48, then 0x81 in front. The value
// must not be negative, which the sorted events of writeMidi ensure.
std::string varying(long value) {
    std::string bytes = bytesOf({value & 0x7F});
    while ((value >>= 7) > 0)
        bytes.insert(0, bytesOf({(value & 0x7F) | 0x80}));
    return bytes;
}

std::string chunk(const std::string& type, const std::string& body) {
    const long size = std::ssize(body);
    return type + bytesOf({size >> 24, size >> 16, size >> 8, size}) + body;
}

} // namespace

Notes readMidi(std::string_view bytes) {
    Bytes file(bytes);
    Bytes header = file.chunk();
    header.take(4);
    Reader reader{header.number(2)};
    while (!file.isEmpty())
        reader.readTrack(file.chunk());
    // Scaled only now, as the tempo may stand in a later track than the notes.
    for (Note& note : reader.notes) {
        note.start *= reader.crotchetSeconds;
        note.end *= reader.crotchetSeconds;
    }
    return {reader.notes, reader.crotchetsPerBar * reader.crotchetSeconds};
}

std::string writeMidi(const std::vector<Note>& notes, Instrument instrument, double ringSeconds) {
    // At the default tempo this makes a tick a millisecond.
    constexpr long kTicksPerCrotchet = 500;
    const auto toTicks = [](double seconds) { return std::lround(std::max(seconds, 0.0) * 1000); };
    const bool isDrums = instrument.bank == Instrument::kDrumBank;
    const int channel = isDrums ? kDrumChannel : 0;

    std::vector<std::pair<long, std::string>> events;
    if (!isDrums)
        events.emplace_back(0, bytesOf({kControl, 0, instrument.bank}));
    events.emplace_back(0, bytesOf({kProgram | channel, instrument.program}));
    for (const Note& note : notes) {
        // At least 1, because a velocity of 0 would end the note instead of starting it.
        const long velocity = std::clamp<long>(std::lround(note.velocity), 1, kHighestValue);
        events.emplace_back(toTicks(note.start), bytesOf({kNoteOn | channel, note.key, velocity}));
        events.emplace_back(toTicks(note.end), bytesOf({kNoteOff | channel, note.key, 0}));
    }
    // Stability matters at equal ticks: the bank stays ahead of the program, both stay ahead of
    // the first notes, and a note's start stays ahead of its own end.
    std::ranges::stable_sort(events, {}, [](const auto& event) { return event.first; });
    events.emplace_back(events.back().first + toTicks(ringSeconds), bytesOf({kMeta, kEndOfTrack, 0}));

    std::string track;
    long previous = 0;
    for (const auto& [tick, message] : events) {
        track += varying(tick - previous) + message;
        previous = tick;
    }
    return chunk("MThd", bytesOf({0, 0, 0, 1, kTicksPerCrotchet >> 8, kTicksPerCrotchet})) +
           chunk("MTrk", track);
}

} // namespace brenlow
