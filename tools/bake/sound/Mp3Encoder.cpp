#include "bake/sound/Mp3Encoder.h"

#include <algorithm>
#include <cstdint>

namespace brenlow {

namespace {

/// An encoder hears silence around its input, and smears that edge into a click at a loop's seam. So a loop
/// is encoded with this much of its other end on either side, which the file's header then tells decoders to
/// skip.
constexpr std::ptrdiff_t kOverlapFrames = 1152;
/// Even so a loop's two ends are coded apart, and where they meet their coding noise shows as a step as large
/// as the steepest of the sound's own. A loop is coded finer, which keeps that step well below them.
constexpr const char* kLoopQuality = "3";
constexpr const char* kQuality = "5";

Audio overlapped(const Audio& loop) {
    if (std::ssize(loop) < kOverlapFrames)
        throw std::runtime_error("the loop is too short");
    Audio audio(loop.end() - kOverlapFrames, loop.end());
    audio.insert(audio.end(), loop.begin(), loop.end());
    audio.insert(audio.end(), loop.begin(), loop.begin() + kOverlapFrames);
    return audio;
}

std::string littleEndian16(const Audio& audio) {
    std::string bytes;
    for (const Frame frame : audio) {
        for (const float sample : {frame.left, frame.right}) {
            const long value = std::lround(sample * INT16_MAX);
            bytes += static_cast<char>(value);
            bytes += static_cast<char>(value >> 8);
        }
    }
    return bytes;
}

unsigned crc16(std::string_view bytes) {
    constexpr unsigned kPolynomial = 0xA001;
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? crc >> 1 ^ kPolynomial : crc >> 1;
    }
    return crc;
}

/// LAME's tag holds the frames to skip at the start and at the end as two 12-bit numbers, and a checksum.
void skipOverlaps(std::string& mp3) {
    constexpr std::size_t kSkipsOffset = 21, kSkipsSize = 3, kChecksumOffset = 34, kChecksumSize = 2;
    const std::size_t tag = mp3.find("LAME");
    if (tag == std::string::npos)
        throw std::runtime_error("lame wrote no tag");
    const auto put = [&](std::size_t offset, std::size_t size, std::size_t value) {
        for (; size > 0; value >>= 8)
            mp3.at(tag + offset + --size) = static_cast<char>(value);
    };

    std::size_t skips = 0;
    for (const unsigned char byte : mp3.substr(tag + kSkipsOffset, kSkipsSize))
        skips = skips << 8 | byte;
    put(kSkipsOffset, kSkipsSize, skips + (kOverlapFrames << 12) + kOverlapFrames);
    put(kChecksumOffset, kChecksumSize, crc16(std::string_view(mp3).substr(0, tag + kChecksumOffset)));
}

} // namespace

std::string encodeMp3(const Master& master, const Workshop& workshop) {
    const std::string raw = workshop.path("master.raw"), encoded = workshop.path("master.mp3");
    writeBytes(raw, littleEndian16(master.isLoop ? overlapped(master.audio) : master.audio));
    workshop.run({"lame", "--quiet", "--noreplaygain", "-r", "-s", "44.1", "--little-endian", "--resample",
                  "44.1", "-V", master.isLoop ? kLoopQuality : kQuality, raw, encoded});
    std::string mp3 = readBytes(encoded);
    if (master.isLoop)
        skipOverlaps(mp3);
    return mp3;
}

} // namespace brenlow
