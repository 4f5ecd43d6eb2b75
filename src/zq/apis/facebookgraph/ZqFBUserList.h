#pragma once

#include "zq/apis/facebookgraph/ZqFBEvent.h"
#include "zq/apis/facebookgraph/ZqFBUser.h"

#include <optional>

namespace brenlow {

/// A list of user ids, or none at all: the protocol tells the two apart.
using ZqFBIds = std::optional<std::vector<std::string>>;

/// Everybody that a back-end has heard of, one record to a uid. A record stays the kind that it was first
/// added as, friend or global user. The list counts each kind's pictures still loading, and raises
/// `FACEPIC_FRIENDS_LOADED` or `FACEPIC_GLOBALS_LOADED` when a count is back at 0.
class ZqFBUserList : public EventDispatcher {
public:
    using User = std::shared_ptr<ZqFBUser>;

    /// Each of the four parses a known person again instead of adding them, and returns their record.
    User addFriendUser(const Json& record) { return addTo(_friends, record); }
    User addGlobalUser(const Json& record) { return addTo(_globals, record); }
    /// Of neither kind; the picture is not counted.
    User addUser(const Json& record);
    /// The player, who is listed as a friend too. The picture is not counted.
    User addMyself(const Json& record);

    /// Null until the player has been added.
    const User& myself() const { return _myself; }
    User getUserByID(const std::string& uid, bool friendsOnly = false) const;
    bool isFriend(const std::string& uid) const;
    bool hasUserDetails(const std::string& uid) const;

    /// By rank, the unranked first.
    ZqFBUsers friendUsers() const { return byRank(_friends); }
    ZqFBUsers globalUsers() const { return byRank(_globals); }
    ZqFBIds friendsUIDs() const;
    ZqFBIds globalUIDs() const;

    /// In the order added.
    ZqFBIds allUIDs() const;
    const std::vector<std::string>& uids() const { return _uids; }
    const std::vector<std::string>& uids_global() const { return _globals.uids; }

    int loadingFriendsCount() const { return _friends.loadingCount; }
    int loadingGlobalsCount() const { return _globals.loadingCount; }

    /// Empties every record and forgets them. `myself()` and the picture counts stay.
    void destroy();
    void clear() { destroy(); }
    std::string toString() const;

private:
    struct Kind {
        std::string_view name;
        std::string_view loadedEvent;
        std::vector<std::string> uids;
        int loadingCount = 0;
    };

    User parseKnown(const Json& record);
    User addNew(const Json& record);
    User addTo(Kind& kind, const Json& record);
    void countPicture(Kind& kind, int change);
    ZqFBUsers byRank(const Kind& kind) const;

    std::vector<std::string> _uids;
    std::map<std::string, User> _users;
    Kind _friends{"friends", ZqFBEvent::FACEPIC_FRIENDS_LOADED};
    Kind _globals{"globals", ZqFBEvent::FACEPIC_GLOBALS_LOADED};
    User _myself;
    /// The counted pictures of forgotten records, which must still complete.
    std::vector<std::shared_ptr<ZqFBPictureLoader>> _orphanedPictures;
};

} // namespace brenlow
