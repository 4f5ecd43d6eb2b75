#pragma once

#include "zq/apis/facebookgraph/ZqFBJSON.h"
#include "zq/apis/facebookgraph/ZqFBUserList.h"

namespace brenlow {

inline constexpr const char* kZqFBHighestFirst = "DESC";

/// Which rows of a score table are wanted.
struct ZqFBScoreQuery {
    /// None means everybody, or for a friends' table every known friend.
    ZqFBIds ids;
    int page = 1;
    int limit = 10;
    std::string order = kZqFBHighestFirst;
};

/// The options of one of the social network's dialogs, such as "title" and "message".
using ZqFBDialogOptions = std::map<std::string, std::string>;

/// A way to the social network and the leaderboard server. Every result arrives as a `ZqFBEvent`.
class IZqFBGraph : public EventDispatcher {
public:
    virtual void init() = 0;
    /// Registers the player with the leaderboard server.
    virtual void checkin() = 0;
    virtual void login(const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    virtual void getUserDetails() = 0;
    virtual void getFriends(bool withDetails) = 0;
    virtual void getScores(const ZqFBScoreQuery& query = {}) = 0;
    virtual void getFriendsScores(const ZqFBScoreQuery& query = {}) = 0;
    virtual void setScore(double score, const std::string& order = kZqFBHighestFirst) = 0;
    virtual void showFeedDialog(const ZqFBDialogOptions& options = {}) = 0;
    virtual void showRequestsDialog(const ZqFBDialogOptions& options) = 0;
    virtual void inviteFriends(const ZqFBDialogOptions& options) = 0;
    virtual void setAchivement(int achievement) = 0;
    virtual void getAchivements() = 0;
    /// Sends a call of any name to the leaderboard server.
    virtual void call(const std::string& method, const Json& arguments = ZqFBJSON::none()) = 0;
    virtual void sendEmailAddress() = 0;

    virtual ZqFBUserList& userList() const = 0;
    virtual bool isLoggedIn() const = 0;
    /// Goes with every call to the server.
    virtual const std::optional<std::string>& token() const = 0;
};

} // namespace brenlow
