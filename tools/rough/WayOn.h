#pragma once

#include "harness/GameDriver.h"

namespace brenlow {

/// Does what a patient player would do next, on whatever screen and in whatever state: closes what is in the
/// way, restocks and starts the day, or lets the day run.
void stepOn(GameDriver& game);

/// Goes on, by taps alone, to the next morning or to the title. It quits only if Start is refused.
/// Throws, naming the screens that are up, when there is no way on.
void findWayOn(GameDriver& game);

/// By name, from back to front.
std::vector<std::string> screensThatAreUp();

/// Works out a frame's quads, which needs no window.
void composeFrame();

} // namespace brenlow
