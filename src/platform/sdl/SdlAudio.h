#pragma once

#include <cstdint>

namespace brenlow {

/// Plays the `Mixer` on the default audio device for as long as it lives, which must be within the runtime's
/// life. Where there is no device the game runs silent.
class SdlAudio {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

private:
    bool _hasSubsystem;
    std::uint32_t _device = 0;
};

} // namespace brenlow
