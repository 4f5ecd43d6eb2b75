#pragma once

#include "platform/audio/Sound.h"

#include <functional>

namespace brenlow {

/// A sound built into the program, known by its type name.
struct ZqSoundClass {
    std::string typeName;
    std::function<std::shared_ptr<const Sound>()> instantiate;
};

/// What the controller can play: a sound, a sound class, or nothing.
struct ZqSoundSource {
    /// The type name that all loaded sounds share.
    static constexpr std::string_view kLoadedSound = "Sound";

    ZqSoundSource(std::nullptr_t = nullptr) {}
    ZqSoundSource(std::shared_ptr<const Sound> loaded) : sound(std::move(loaded)) {}
    ZqSoundSource(const ZqSoundClass& embedded)
        : sound(embedded.instantiate()), typeName(embedded.typeName) {}

    std::shared_ptr<const Sound> sound;
    std::string typeName{kLoadedSound};
};

} // namespace brenlow
