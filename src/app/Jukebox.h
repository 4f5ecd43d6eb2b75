#pragma once

#include <string>

namespace brenlow {

/// Chooses and switches the music of the menus and of the trading day.
class Jukebox {
public:
    /// Always from its beginning, also when it is playing already.
    static void playMenuMusic();
    /// Draws one of the two tunes, which then holds for the whole day.
    void playDayMusic();
    /// Goes on from the same point in the day's tune, or in its fast arrangement.
    void followSpeed(double timeScale) const;

private:
    std::string _dayTune;
};

} // namespace brenlow
