/*
 * Plays the part of a social network with data from this machine: a stored player, and a name and
 * friends from the deployment. `authenticate` sets the player, on whom the other requests depend
 * until `logout` clears it. Each outcome goes through `reportLater`, so listeners hear of it only
 * after the request has returned.
 */
#include "platform/extensions/LocalSocialExtension.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/Crypto.h"
#include "platform/net/Encoding.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace brenlow {

namespace {

// Written in hex, the id takes 16 characters and the secret 64.
constexpr std::size_t kIdBytes = 8;
constexpr std::size_t kSecretBytes = 32;

// The deployment's name comes first, then the first account variable that is set and not empty,
// then a fixed word.
std::string playerName() {
    if (std::string chosen = runtime().deployment().text("player_name"); !chosen.empty())
        return chosen;
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"})
        if (const char* account = std::getenv(variable); account && *account)
            return account;
    return "Player";
}

// A missing entry and one that is not text both read as empty, which `loadOrMakePlayer` treats as
// absent.
std::string storedText(const LocalStore& store, const std::string& name) {
    const Json* entry = store.get(name);
    return entry && entry->is_string() ? entry->get<std::string>() : "";
}

} // namespace

bool LocalSocialExtension::isAvailable() {
    return !runtime().deployment().text("leaderboard_url").empty();
}

void LocalSocialExtension::authenticate(const std::string&) {
    _player = loadOrMakePlayer();
    if (_player)
        reportLater({.type = SocialEvent::LOGGED_IN});
    else
        reportLater({.type = SocialEvent::LOGIN_FAILED, .errorMessage = "The player cannot be saved."});
}

void LocalSocialExtension::logout() {
    _player.reset();
    reportLater({.type = SocialEvent::LOGGED_OUT});
}

void LocalSocialExtension::requestProfile() {
    // The empty id only fills the field: without a player, `answer` drops the users and reports a
    // failure.
    answer(SocialEvent::PATH_PROFILE, {{.id = _player ? _player->id : "", .name = playerName()}});
}

// The requested fields are ignored. Friends carry an id but no name, as the deployment lists only
// ids.
void LocalSocialExtension::requestFriends(const std::string&) {
    std::vector<SocialUser> friends;
    for (const std::string& id : runtime().deployment().friends)
        friends.push_back({.id = id, .installed = true});
    answer(SocialEvent::PATH_FRIENDS, std::move(friends));
}

void LocalSocialExtension::showRequestDialog(const std::string& message, const std::string& title,
                                             const std::string&) {
    if (_player) {
        // The id is what the reader needs for the "friends" of their own deployment.
        const std::string body = concat(message, "\r\n\r\n", playerName(), " (player id ", _player->id, ")");
        runtime().signalOpenAddress.dispatch("mailto:?" + encodeForm({{"subject", title}, {"body", body}}));
    }
    // Finished means that the draft was handed over, not that the mail was sent.
    reportLater(
        {.type = _player ? SocialEvent::DIALOG_FINISHED : SocialEvent::DIALOG_FAILED, .dialogType = "mail"});
}

std::optional<LocalSocialExtension::Player> LocalSocialExtension::loadOrMakePlayer() {
    LocalStore& store = runtime().store("player");
    Player player{storedText(store, "id"), storedText(store, "secret")};
    if (!player.id.empty() && !player.secret.empty())
        return player;
    // One usable half is not enough: an id without its secret leads to a new pair. The old content
    // is put aside before it is overwritten; an empty store, as on a first launch, has nothing to
    // put aside.
    if (store.get("id") || store.get("secret"))
        store.keepAside("the id or the secret is missing");

    player = {encodeHex(secretBytes(kIdBytes)), encodeHex(secretBytes(kSecretBytes))};
    store.set("id", player.id);
    store.set("secret", player.secret);
    if (store.commit())
        return player;
    // Without this, the next login could find the unsaved pair in the store and take it for a kept
    // player.
    store.erase("id");
    store.erase("secret");
    return std::nullopt;
}

// Whether the request succeeds is settled now; a logout before the event arrives does not change
// it.
void LocalSocialExtension::answer(std::string_view graphPath, std::vector<SocialUser> users) {
    if (_player)
        reportLater({SocialEvent::REQUEST_RESPONSE, graphPath, std::move(users), "{}"});
    else
        reportLater(
            {.type = SocialEvent::REQUEST_FAILED, .graphPath = graphPath, .errorMessage = "Not logged in."});
}

// The event is moved into the callback, but `type` and `graphPath` are only views. They must refer
// to text that outlives the call, such as the constants of `SocialEvent`.
void LocalSocialExtension::reportLater(SocialEvent event) {
    runtime().timers().setTimeout(*this, 0,
                                  [this, event = std::move(event)] { signalEvent.dispatch(event); });
}

} // namespace brenlow
