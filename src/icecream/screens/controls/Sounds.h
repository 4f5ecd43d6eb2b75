#pragma once

#include <string>

namespace brenlow {

/// Plays a loaded sound once, among the effects. A missing one is silence.
void playEffect(const std::string& name, double volume = 1);

} // namespace brenlow
