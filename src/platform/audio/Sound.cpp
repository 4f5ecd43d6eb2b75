/*
 * Turns MP3 bytes into a sound, provided that they hold any frames.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mp3Stream.h"

namespace brenlow {

std::shared_ptr<const Sound> Sound::decode(std::string bytes) {
    // The temporary stream only views the bytes, and is gone before they are moved.
    const std::int64_t frameCount = Mp3Stream(bytes).countFrames();
    if (frameCount <= 0)
        return nullptr;
    return std::shared_ptr<const Sound>(new Sound(std::move(bytes), frameCount));
}

} // namespace brenlow
