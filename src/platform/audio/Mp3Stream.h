#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace brenlow {

/// Decodes MP3 bytes, which must outlive it, to stereo at `kAudioFrameRate`. Reading and seeking are exact to
/// the frame. Bytes that are not MP3 give a stream without frames.
class Mp3Stream {
public:
    explicit Mp3Stream(std::string_view bytes);
    ~Mp3Stream();

    /// Walks the file's headers without decoding any sound.
    std::int64_t countFrames();
    void seek(std::int64_t frame);
    /// Fills `samples` with the next frames, and with silence once there are none.
    void read(std::span<float> samples);

private:
    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
};

} // namespace brenlow
