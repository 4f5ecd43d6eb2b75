#pragma once

#include "zq/apis/facebookgraph/ZqFBAbstract.h"
#include "zq/apis/facebookgraph/ZqFBRequestController.h"

namespace brenlow {

class SocialExtension;
struct SocialEvent;

struct ZqFBMobileSettings {
    std::string applicationId;
    std::string origin;
    /// The leaderboard script.
    std::string scriptAddress;
    std::string readPermissions;
    std::string writePermissions = "publish_actions";
};

/// The back-end of an installed app: the device's social extension, and HTTP to the leaderboard script. A
/// login is a chain in which each answer asks the next question: token, profile, friends, check-in.
class ZqFBMobile final : public ZqFBAbstract {
public:
    /// Checks in a player whose profile has no e-mail address.
    static constexpr const char* kPlaceholderEmail = "nobody@example.invalid";

    explicit ZqFBMobile(ZqFBMobileSettings settings);

    /// Forgets the users and the waiting calls, keeps the token, and logs in.
    void init() override;
    void checkin() override;
    void login(const std::vector<std::string>& permissions) override;
    void logout() override;
    void getUserDetails() override;
    void getFriends(bool withDetails) override;
    void inviteFriends(const ZqFBDialogOptions& options) override;
    void call(const std::string& method, const Json& arguments = ZqFBJSON::none()) override;

    // A device offers none of these.
    void showFeedDialog(const ZqFBDialogOptions& = {}) override { traceLine("showFeedDialog"); }
    void showRequestsDialog(const ZqFBDialogOptions&) override { traceLine("showRequestsDialog"); }
    void setAchivement(int) override { traceLine("setAchivement"); }
    void getAchivements() override { traceLine("getAchivements"); }
    void sendEmailAddress() override {}

private:
    void startNewQueue();
    void send(const std::string& method, const Json& arguments);
    /// Says so on the console when it is not.
    bool isLoginOpenFor(const std::string& operation) const;

    void onSocialEvent(const SocialEvent& event);
    void onLoggedIn();
    void onLoginEnded(std::string_view type);
    void onProfile(const SocialEvent& response);
    void onFriends(const SocialEvent& response);

    ZqFBMobileSettings _settings;
    /// Null on a device without one.
    SocialExtension* _extension;
    std::shared_ptr<ZqFBRequestController> _queue;
    /// The player as the social network described them.
    ZqFBUser _profile;
};

} // namespace brenlow
