/*
 * Keeps the sound groups in order of creation and finds them by key. Both ways of adding look for
 * the key first, so no two groups share one. Callers may hold on to the references and pointers
 * handed out: each group has its own allocation, which stays put when the vector grows.
 */
#include "zq/audio/ZqSoundGroupList.h"

#include "platform/core/Log.h"

namespace brenlow {

ZqSoundGroup& ZqSoundGroupList::addGroup(std::string_view key) {
    if (ZqSoundGroup* present = find(key)) {
        trace("ZqSoundManager - Group already exists");
        return *present;
    }
    return *_groups.emplace_back(std::make_unique<ZqSoundGroup>(std::string(key)));
}

ZqSoundGroup& ZqSoundGroupList::getGroup(std::string_view key) {
    if (ZqSoundGroup* present = find(key))
        return *present;
    trace("ZqSoundManager - No group with key [", key, "] , making a new one!");
    return addGroup(key);
}

std::vector<ZqSoundGroup*> ZqSoundGroupList::list() const {
    std::vector<ZqSoundGroup*> groups;
    for (const auto& group : _groups)
        groups.push_back(group.get());
    return groups;
}

ZqSoundGroup* ZqSoundGroupList::find(std::string_view key) const {
    const auto found = std::ranges::find(_groups, key, &ZqSoundGroup::key);
    return found == _groups.end() ? nullptr : found->get();
}

} // namespace brenlow
