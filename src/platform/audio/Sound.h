#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brenlow {

/// Every sound is heard at this rate, in frames of a left and a right sample.
inline constexpr int kAudioFrameRate = 44100;
inline constexpr int kSamplesPerFrame = 2;

constexpr double framesToMilliseconds(std::int64_t frames) {
    return static_cast<double>(frames) * 1000 / kAudioFrameRate;
}

/// An MP3 file in memory. It stays compressed: each play decodes what it needs as it goes.
class Sound {
public:
    /// Null when the bytes are not an MP3 file with something in it.
    static std::shared_ptr<const Sound> decode(std::string bytes);

    /// In milliseconds, without the silence that the encoder added.
    double length() const { return framesToMilliseconds(_frameCount); }
    std::int64_t frameCount() const { return _frameCount; }
    std::string_view bytes() const { return _bytes; }

private:
    Sound(std::string bytes, std::int64_t frameCount) : _bytes(std::move(bytes)), _frameCount(frameCount) {}

    std::string _bytes;
    std::int64_t _frameCount;
};

} // namespace brenlow
