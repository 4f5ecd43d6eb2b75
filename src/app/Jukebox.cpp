/*
 * Plays tunes by name through the shared sound controller, fading in when the menus or the day
 * begin but not when the speed changes.
 */
#include "app/Jukebox.h"

#include "zq/audio/ZqSoundController.h"
#include "zq/loading/ZqAssetManager.h"
#include "zq/maths/Math2.h"

namespace brenlow {

namespace {

constexpr double kCrossFadeSeconds = 0.5;
constexpr int kDayTunes = 2;

void play(const std::string& tune, const ZqSoundParams& options) {
    ZqSoundController::inst().playMusic(ZqAssetManager::inst().getSound(tune), options);
}

} // namespace

void Jukebox::playMenuMusic() {
    play("store_music_loop", {.fadeIn = kCrossFadeSeconds});
}

void Jukebox::playDayMusic() {
    _dayTune = concat("ingame_music", Math2::randomInt(kDayTunes));
    play(_dayTune, {.fadeIn = kCrossFadeSeconds});
}

void Jukebox::followSpeed(double timeScale) const {
    ZqSoundController& sounds = ZqSoundController::inst();
    // Read before the music stops, so the other arrangement can take over there. Above speed 1,
    // "ingame_music1" becomes "ingame_music1b".
    const double position = sounds.music() ? sounds.music()->position() : 0;
    sounds.stopMusic();
    play(timeScale > 1 ? _dayTune + "b" : _dayTune, {.startTime = position});
}

} // namespace brenlow
