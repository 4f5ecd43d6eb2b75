/*
 * Keeps one shared record per uid, along with the order in which uids came and which of them are
 * friends or global users. A record to be added passes through `parseKnown`, which refuses it,
 * refreshes the person it names, or reports somebody new, for whom `addNew` makes the entry.
 * `_users` and the uid lists must change together, because sorting looks up each listed uid with
 * `at`, which throws on a missing one. The picture counts live apart from the records and are
 * lowered by listeners on the loaders.
 */
#include "zq/apis/facebookgraph/ZqFBUserList.h"

#include "platform/core/Log.h"
#include "zq/apis/facebookgraph/ZqFBJSON.h"
#include "zq/debug/ZqDebugLog.h"

namespace brenlow {

namespace {

ZqFBIds uidsOf(const ZqFBUsers& users) {
    std::vector<std::string> uids;
    for (const auto& user : users)
        if (!user->uid.empty())
            uids.push_back(user->uid);
    return uids.empty() ? ZqFBIds() : uids;
}

/// "id 5, uid rival", as the record gives them.
std::string idsGiven(const Json& record) {
    return concat("id ", ZqFBJSON::textForm(ZqFBJSON::member(record, ZqFBUser::ID)), ", uid ",
                  ZqFBJSON::textForm(ZqFBJSON::member(record, ZqFBUser::UID)));
}

} // namespace

ZqFBUserList::User ZqFBUserList::addUser(const Json& record) {
    // Three outcomes: none is a refused record, a null pointer is a new person, and any other
    // pointer is somebody already listed and just parsed again.
    const auto known = parseKnown(record);
    if (!known)
        return nullptr;
    return *known ? *known : addNew(record);
}

ZqFBUserList::User ZqFBUserList::addMyself(const Json& record) {
    const auto known = parseKnown(record);
    if (!known)
        return nullptr;
    if (*known) {
        // Somebody listed earlier becomes the player only while there is none. The record is
        // shared with the list, not copied.
        if (!_myself)
            _myself = *known;
        return *known;
    }
    _myself = addNew(record);
    _friends.uids.push_back(_myself->uid);
    return _myself;
}

ZqFBUserList::User ZqFBUserList::updateMyself(const Json& record) {
    if (!_myself)
        return addMyself(record);
    if (!isAboutMyself(record)) {
        ZqDebugLog::inst().warn(concat("A record of ", idsGiven(record), " is not about the player ",
                                       _myself->uid, ": left out."));
        return nullptr;
    }
    _myself->parseUser(record);
    return _myself;
}

bool ZqFBUserList::isAboutMyself(const Json& record) const {
    // An emptied player has an empty uid, which a record naming nobody would match, hence the
    // check. A record with conflicting ids yields none, which equals no text.
    return _myself && !_myself->uid.empty() && ZqFBUser::uidOf(record) == _myself->uid;
}

ZqFBUserList::User ZqFBUserList::getUserByID(const std::string& uid, bool friendsOnly) const {
    const auto found = _users.find(uid);
    return found == _users.end() || (friendsOnly && !isFriend(uid)) ? nullptr : found->second;
}

bool ZqFBUserList::isFriend(const std::string& uid) const {
    return std::ranges::find(_friends.uids, uid) != _friends.uids.end();
}

bool ZqFBUserList::hasUserDetails(const std::string& uid) const {
    // A person known only by uid is named with the one blank between two empty names.
    const User user = getUserByID(uid);
    return user && user->name.find_first_not_of(' ') != std::string::npos;
}

ZqFBIds ZqFBUserList::friendsUIDs() const {
    return uidsOf(friendUsers());
}

ZqFBIds ZqFBUserList::globalUIDs() const {
    return uidsOf(globalUsers());
}

ZqFBIds ZqFBUserList::allUIDs() const {
    return _uids.empty() ? ZqFBIds() : _uids;
}

void ZqFBUserList::destroy() {
    std::erase_if(_orphanedPictures, [](const auto& picture) { return picture->isComplete(); });
    for (const auto& [uid, user] : _users) {
        if (!user->picture_loader->isComplete())
            _orphanedPictures.push_back(user->picture_loader);
        user->destroy();
    }
    _users.clear();
    _uids.clear();
    _friends.uids.clear();
    _globals.uids.clear();
}

std::string ZqFBUserList::toString() const {
    return "ZqFBUserList" + joinTexts(_uids, ",");
}

std::optional<ZqFBUserList::User> ZqFBUserList::parseKnown(const Json& record) {
    const auto uid = ZqFBUser::uidOf(record);
    if (uid && !uid->empty()) {
        User known = getUserByID(*uid);
        if (known)
            known->parseUser(record);
        return known;
    }
    ZqDebugLog::inst().warn(
        concat("A record of ", idsGiven(record), " does not tell whom it is about: left out."));
    return std::nullopt;
}

ZqFBUserList::User ZqFBUserList::addNew(const Json& record) {
    // Call this only for a uid that is not listed yet: `_uids` takes it unchecked and would hold a
    // duplicate twice.
    const auto user = std::make_shared<ZqFBUser>(record);
    _uids.push_back(user->uid);
    return _users[user->uid] = user;
}

ZqFBUserList::User ZqFBUserList::addTo(Kind& kind, const Json& record) {
    if (const auto known = parseKnown(record); !known || *known)
        return known.value_or(nullptr);
    User user = addNew(record);
    kind.uids.push_back(user->uid);
    // `kind` is captured by reference, which holds because callers pass the members `_friends` or
    // `_globals`. Known people have returned above, so nobody gets a second listener or is counted
    // twice.
    user->picture_loader->addEventListener(Event::COMPLETE, *this, [this, &kind] { countPicture(kind, -1); });
    countPicture(kind, +1);
    return user;
}

void ZqFBUserList::countPicture(Kind& kind, int change) {
    kind.loadingCount += change;
    ZqDebugLog::inst().warn(concat("loading ", kind.name, " count ", kind.loadingCount));
    // Two added people take the count from 0 to 2. The first finished picture leaves 1 and raises
    // nothing; the second reaches 0 and raises the event.
    if (kind.loadingCount > 0)
        return;
    if (&kind == &_globals)
        trace("ALL IMAGES LOADED. NOW DISPATCH.");
    dispatchEvent(ZqFBEvent(kind.loadedEvent));
}

ZqFBUsers ZqFBUserList::byRank(const Kind& kind) const {
    ZqFBUsers users;
    for (const std::string& uid : kind.uids)
        users.push_back(_users.at(uid));
    // Equal ranks keep the order in which they were added: ranks 2, 0, 1, 0 come out as 0, 0, 1,
    // 2.
    std::ranges::stable_sort(users, {}, &ZqFBUser::rank);
    return users;
}

} // namespace brenlow
