#pragma once

#include "platform/extensions/SocialExtension.h"

#include <optional>

namespace brenlow {

/// The social network of the desktop: just the local player. The first login makes a random id and a secret
/// and keeps them in the store "player"; the name and the friends come from the deployment, and an invitation
/// is a mail draft.
class LocalSocialExtension final : public SocialExtension, private Owner {
public:
    /// Without a leaderboard there is nothing to log in to.
    static bool isAvailable();

    /// There is no network to register the app with.
    void setUp(const std::string&, const std::string&) override {}
    bool isLoginOpen() const override { return _player.has_value(); }
    std::string accessToken() const override { return _player ? _player->secret : ""; }

    void authenticate(const std::string& permission) override;
    void logout() override;
    void requestProfile() override;
    void requestFriends(const std::string& fields) override;
    void showRequestDialog(const std::string& message, const std::string& title,
                           const std::string& data) override;

private:
    struct Player {
        std::string id;
        std::string secret;
    };

    /// Nothing when a new player cannot be kept, for the next launch would then be somebody else's.
    static std::optional<Player> loadOrMakePlayer();
    void answer(std::string_view graphPath, std::vector<SocialUser> users);
    void reportLater(SocialEvent event);

    std::optional<Player> _player;
};

} // namespace brenlow
