#pragma once

#include <string_view>

namespace brenlow {

/// The name of the sound that loops at a place. An unknown place has the campus's.
std::string_view ambienceOf(std::string_view placeId);

} // namespace brenlow
