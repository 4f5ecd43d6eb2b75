#pragma once

#include "zq/audio/ZqSoundGroup.h"

namespace brenlow {

/// The sound groups by key. None is ever removed.
class ZqSoundGroupList {
public:
    /// Returns the group that has the key already, if there is one.
    ZqSoundGroup& addGroup(std::string_view key);
    bool hasGroup(std::string_view key) const { return find(key) != nullptr; }
    /// Creates the group when it is missing.
    ZqSoundGroup& getGroup(std::string_view key);
    /// In the order of their creation.
    std::vector<ZqSoundGroup*> list() const;

private:
    ZqSoundGroup* find(std::string_view key) const;

    std::vector<std::unique_ptr<ZqSoundGroup>> _groups;
};

} // namespace brenlow
