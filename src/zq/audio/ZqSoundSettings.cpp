/*
 * Converts the saved sound settings to JSON and back. A missing name, or a record that is not an
 * object, reads as null, which stands for no mute, no volume and no groups.
 */
#include "zq/audio/ZqSoundSettings.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

Json member(const Json& record, const char* name) {
    return record.contains(name) ? record[name] : Json();
}

} // namespace

ZqSoundSettings ZqSoundSettings::fromJson(const Json& record) {
    ZqSoundSettings settings{.mute = member(record, "mute") == true};
    for (const Json& entry : member(record, "groups")) {
        const Json key = member(entry, "key");
        const Json volume = member(entry, "volume");
        // An entry without a string key is skipped. A volume that is not a number stays unset, and
        // mute needs a literal true: 1 does not count.
        if (key.is_string())
            settings.groups.push_back(
                {key.get<std::string>(),
                 volume.is_number() ? std::optional(volume.get<double>()) : std::nullopt,
                 member(entry, "mute") == true});
    }
    return settings;
}

Json ZqSoundSettings::toJson() const {
    Json entries = Json::array();
    for (const Group& group : groups) {
        Json& entry = entries.emplace_back(Json{{"key", group.key}, {"mute", group.mute}});
        // Left out when unset, so it is read back as unset rather than as a number.
        if (group.volume)
            entry["volume"] = *group.volume;
    }
    return {{"groups", entries}, {"mute", mute}};
}

} // namespace brenlow
