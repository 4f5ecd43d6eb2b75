#pragma once

#include "platform/net/HttpClient.h"
#include "zq/audio/ZqSoundCallback.h"

#include <optional>
#include <string>

namespace brenlow {

class ZqSoundObject;

/// How to play a sound.
struct ZqSoundParams {
    static constexpr int kForever = -1;

    std::string group = "sounds";
    double volume = 1;
    /// Plays after the first.
    int loops = 0;
    /// In seconds, like `fadeOut` and `delay`.
    double fadeIn = 0;
    /// Only kept on the sound, for its owner to read.
    double fadeOut = 0;
    double delay = 0;
    /// The millisecond at which every play starts, each loop included.
    double startTime = 0;
    /// Exempts the loops from `startTime`.
    bool loopsFromBeginning = false;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// Called when the last play has ended.
    ZqSoundCallback onComplete;
    std::optional<ZqSoundCallback::Arguments> onCompleteParams;
    /// The sound waits for `play`.
    bool manualPlay = false;
    /// The sound outlives its end, until `destroy`.
    bool manualDestroy = false;
    /// Loads the sound from here first, within the limits of `context`.
    std::string url;
    HttpLimits context;
    /// Makes the object, for callers with a subclass of their own.
    std::function<std::shared_ptr<ZqSoundObject>()> typeCast;
};

} // namespace brenlow
