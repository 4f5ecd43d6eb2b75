#pragma once

#include "zq/apis/facebookgraph/ZqFBAbstract.h"

namespace brenlow {

/// The back-end of an app inside a web page. It reaches the social network and the leaderboard server only
/// through the page's script, by way of the `PageBridge`.
class ZqFBOnline final : public ZqFBAbstract {
public:
    /// The page's object for the social network; its functions answer at once.
    static constexpr std::string_view JS_LOCAL_NAME = "FBLocal";
    /// The page's object for the leaderboard; it answers later, through "jsResponse".
    static constexpr std::string_view JS_REMOTE_NAME = "fbremote";

    /// The page names the player with `user_id`, `user_name` and `user_email`, and the friends with
    /// `user_friends`: a list of ids, or one text with commas between them.
    explicit ZqFBOnline(const Json& pageParameters = ZqFBJSON::none());

    /// Whether there is a page, and the check-in has gone out.
    bool available() const;

    void init() override;
    void checkin() override;
    void login(const std::vector<std::string>& permissions) override;
    void logout() override;
    /// Asks the page about those of the ids whose details are still unknown.
    void getUserInfo(std::vector<std::string> ids);
    void getFriends(bool withDetails) override;
    void showFeedDialog(const ZqFBDialogOptions& options = {}) override;
    void showRequestsDialog(const ZqFBDialogOptions& options) override;
    void inviteFriends(const ZqFBDialogOptions& options) override;
    void call(const std::string& method, const Json& arguments = ZqFBJSON::none()) override;

    // A page offers none of these.
    void getUserDetails() override {}
    void setAchivement(int) override {}
    void getAchivements() override {}
    void sendEmailAddress() override {}

private:
    void readPlayer(const Json& pageParameters);
    void readFriends(const Json& ids);
    /// Raises `ERROR` when the back-end is not available.
    bool requireAvailable();
    Json callFB(const std::string& function, const Json& arguments);
    void jsResponse(const std::string& response);
    void handleLogging(const Json& reply);

    /// Replies do not say which table they hold, so the last question decides.
    bool _wasLastTableGlobal = true;
};

} // namespace brenlow
