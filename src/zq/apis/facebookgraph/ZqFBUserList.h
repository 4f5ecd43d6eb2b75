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
///
/// A person is found by the uid that a record names (`ZqFBUser::uidOf`) and by nothing else, so parsing
/// never changes whom a record is about. A record that names nobody, or gives an id and a uid that differ,
/// is refused with a line in the debug log, and the add returns null.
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
    /// What a server says of the player: parsed into the player's record when it is about the player and
    /// nobody else, refused when it is about anybody else. Before there is a player, it is `addMyself`.
    User updateMyself(const Json& record);

    /// Null until the player has been added.
    const User& myself() const { return _myself; }
    /// Whether there is a player with a uid, and the record names that uid and no other.
    bool isAboutMyself(const Json& record) const;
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

    /// The record of whom the given one names, parsed again from it, or null when that person is new. None,
    /// after the log line, when the given record is refused.
    std::optional<User> parseKnown(const Json& record);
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
