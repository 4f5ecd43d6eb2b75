#pragma once

#include "bake/sound/Midi.h"

namespace brenlow {

/// Plays held notes and chords in a rhythm. The figure's bars are parted by `|` and repeat; the letters of a
/// bar share its length evenly.
///
///     X x o   the whole chord: loud, normal, soft
///     1 to 9  one note, counted from the bottom and on into the next octaves
///     -       holds on
///     .       rests
std::vector<Note> applyFigure(const Notes& held, const std::string& figure, double strumSeconds);

} // namespace brenlow
