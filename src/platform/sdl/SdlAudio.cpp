/*
 * Connects the mixer to SDL's audio device, which calls for samples on a thread of its own. The
 * constructor opens the device, announces it to the mixer and starts it; the destructor undoes
 * these steps. If a step fails, the device stays 0 and nothing is played.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

#include <SDL.h>

namespace brenlow {

namespace {

/// 23 ms: prompt enough for a tap, and long enough for a busy machine.
constexpr int kFramesPerBuffer = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int byteCount) {
    // SDL counts bytes and the mixer floats: 8192 bytes are 2048 samples.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), byteCount / sizeof(float)});
}

/// SDL converts to whatever the hardware wants.
SDL_AudioDeviceID openDevice(Mixer& mixer) {
    const SDL_AudioSpec format{.freq = kAudioFrameRate,
                               .format = AUDIO_F32SYS,
                               .channels = kSamplesPerFrame,
                               .samples = kFramesPerBuffer,
                               .callback = &fillBuffer,
                               .userdata = &mixer};
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

} // namespace

SdlAudio::SdlAudio() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (_hasSubsystem)
        _device = openDevice(Mixer::inst());
    if (_device == 0) {
        trace("No audio device, so the game runs silent: ", SDL_GetError());
        return;
    }
    Mixer::inst().attachDevice();
    // A device opens paused, so the mixer knows of it before the first buffer is asked for.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (_device != 0) {
        // Closing waits for a running callback, so the mixer is not called after it has been
        // detached.
        SDL_CloseAudioDevice(_device);
        Mixer::inst().detachDevice();
    }
    // Done even when no device opened, since the subsystem was started all the same.
    if (_hasSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace brenlow
