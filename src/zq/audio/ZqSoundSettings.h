#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <vector>

namespace brenlow {

/// What the sound controller keeps from one launch to the next.
struct ZqSoundSettings {
    struct Group {
        std::string key;
        std::optional<double> volume;
        bool mute = false;
    };

    /// Whatever is missing or of the wrong kind is left at its default.
    static ZqSoundSettings fromJson(const Json& record);
    Json toJson() const;

    std::vector<Group> groups;
    bool mute = false;
};

} // namespace brenlow
