/*
 * Runs the login as a chain of extension events and posts the script calls over HTTP.
 * onSocialEvent passes each answer to its handler: onLoggedIn asks for the profile, onProfile for
 * the friends, and onFriends checks the player in. Script calls go through _queue, which hands
 * them to send one by one; each answer, good or bad, releases the next. The handlers do not know
 * who asked, so a profile or friends reply runs the rest of the chain whenever it comes.
 */
#include "zq/apis/facebookgraph/ZqFBMobile.h"

#include "platform/core/Text.h"
#include "platform/extensions/SocialExtension.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

/// Room for many full tables, yet little enough to be read between two frames. Every call carries the token
/// and names the player, so it goes to the script's own host and to no other.
constexpr HttpLimits kReplyLimits{
    .milliseconds = 10'000, .bytes = 128 << 10, .redirects = HttpRedirects::sameOrigin};

// An option that is present but empty counts as missing.
std::string optionOr(const ZqFBDialogOptions& options, const std::string& key, const std::string& fallback) {
    const auto found = options.find(key);
    return found == options.end() || found->second.empty() ? fallback : found->second;
}

} // namespace

ZqFBMobile::ZqFBMobile(ZqFBMobileSettings settings)
    : ZqFBAbstract("ZqFBMobile"),
      _settings(std::move(settings)),
      _extension(SocialExtension::onThisDevice()) {
    traceLine("Application id: " + _settings.applicationId);
    // Comes before the early return, so that call finds a queue even on a device without the
    // extension.
    startNewQueue();
    if (!_extension) {
        traceLine("The social extension is not available on this device.");
        return;
    }
    _extension->setUp(_settings.applicationId, "");
    _extension->signalEvent.add(this, &ZqFBMobile::onSocialEvent);
}

// The list and the queue are replaced before login, because login goes straight on to onLoggedIn
// when the extension still has an open login.
void ZqFBMobile::init() {
    _isLoggedIn = false;
    startNewUserList();
    startNewQueue();
    login({});
}

// Needs the player that onProfile puts in the list. Without one, ERROR follows CHECKING_IN and
// nothing is sent.
void ZqFBMobile::checkin() {
    raise(ZqFBEvent::CHECKING_IN);
    const auto& player = userList().myself();
    if (!player || player->uid.empty()) {
        raiseError("There is no player to check in.");
        return;
    }
    call("checkIn", {{"user_id", player->uid},
                     {"user_name", player->username.empty() ? player->name : player->username},
                     {"user_email", player->email},
                     {"platform", "mobile"}});
}

// The permissions are not used here; the extension is asked for basic_info.
void ZqFBMobile::login(const std::vector<std::string>&) {
    raise(ZqFBEvent::LOGGING_IN);
    if (!_extension) {
        onLoginEnded(ZqFBEvent::LOGIN_FAILED);
        return;
    }
    // Set before the outcome is known; onLoginEnded takes it back when the login fails or is
    // cancelled.
    _isLoggedIn = true;
    if (_extension->isLoginOpen())
        onLoggedIn();
    else
        _extension->authenticate("basic_info");
}

// LOGGED_OUT is not raised here but in onSocialEvent, when the extension reports it.
void ZqFBMobile::logout() {
    traceLine("logout");
    _isLoggedIn = false;
    if (_extension)
        _extension->logout();
}

void ZqFBMobile::getUserDetails() {
    if (isLoginOpenFor("getUserDetails"))
        _extension->requestProfile();
}

void ZqFBMobile::getFriends(bool) {
    if (isLoginOpenFor("getFriends"))
        _extension->requestFriends("installed,first_name");
}

void ZqFBMobile::inviteFriends(const ZqFBDialogOptions& options) {
    if (isLoginOpenFor("inviteFriends"))
        _extension->showRequestDialog(optionOr(options, "message", "This is the message."),
                                      optionOr(options, "title", "This is the title."), "somedata");
}

void ZqFBMobile::call(const std::string& method, const Json& arguments) {
    _queue->addRequest(method, arguments);
}

// Dropping the old queue also drops its waiting calls. A call already sent still gets its answer,
// but its weak pointer then finds no queue to move on.
void ZqFBMobile::startNewQueue() {
    _queue = std::make_shared<ZqFBRequestController>(std::bind_front(&ZqFBMobile::send, this));
}

// The method and arguments are copied into the callback because the queue's own copy is gone once
// this returns. The kind of table is settled here too, so later questions cannot change how this
// answer is read.
void ZqFBMobile::send(const std::string& method, const Json& arguments) {
    // An answer is read as the reply to its own call, and moves on the queue that sent that call, never one
    // that a later `init` has started.
    const auto onAnswer = [this, method, arguments, isGlobal = asksForGlobalTable(arguments),
                           sender = std::weak_ptr(_queue)](const HttpResult& result) {
        if (result.isOk()) {
            handleReply(getReplyTo(method, arguments, result.body), isGlobal);
        } else {
            traceLine("The call failed: " + result.error);
            raiseError(result.error);
        }
        // Runs after a failure as well, or the calls behind it would wait for good. If a listener
        // called init during the reply, the lock fails and nothing is sent twice over.
        if (const auto queue = sender.lock())
            queue->nextReq();
    };
    const FormFields form{{"method", method}, {"args", createData(arguments)}, {"timestamp", timestamp()}};
    HttpClient::inst().post(*this, _settings.scriptAddress, form, onAnswer, kReplyLimits);
}

bool ZqFBMobile::isLoginOpenFor(const std::string& operation) const {
    const bool isOpen = _extension && _extension->isLoginOpen();
    if (!isOpen)
        traceLine(operation + ": not logged in.");
    return isOpen;
}

// Anything that matches no branch, such as a failed request on another path, is traced and
// otherwise ignored.
void ZqFBMobile::onSocialEvent(const SocialEvent& event) {
    traceLine(concat("Social event: ", event.type, " ", event.graphPath, event.dialogType));
    const bool isProfile = event.graphPath == SocialEvent::PATH_PROFILE;
    const bool isFriends = event.graphPath == SocialEvent::PATH_FRIENDS;

    if (event.type == SocialEvent::LOGGED_IN)
        onLoggedIn();
    else if (event.type == SocialEvent::LOGGED_OUT)
        raise(ZqFBEvent::LOGGED_OUT);
    else if (event.type == SocialEvent::LOGIN_CANCELLED)
        onLoginEnded(ZqFBEvent::LOGIN_CANCELLED);
    else if (event.type == SocialEvent::LOGIN_FAILED)
        onLoginEnded(ZqFBEvent::LOGIN_FAILED);
    else if (event.type == SocialEvent::REQUEST_FAILED && (isProfile || isFriends))
        raiseError(event.errorMessage);
    else if (event.type == SocialEvent::REQUEST_RESPONSE && isProfile)
        onProfile(event);
    else if (event.type == SocialEvent::REQUEST_RESPONSE && isFriends)
        onFriends(event);
}

// Needs the extension: login has tested it, and social events come from it.
void ZqFBMobile::onLoggedIn() {
    setToken(_extension->accessToken());
    _extension->requestProfile();
    raise(ZqFBEvent::LOGIN_COMPLETE);
}

void ZqFBMobile::onLoginEnded(std::string_view type) {
    _isLoggedIn = false;
    raise(type);
}

void ZqFBMobile::onProfile(const SocialEvent& response) {
    if (response.users.empty()) {
        raiseError("The profile names nobody.");
        return;
    }
    const SocialUser& player = response.users.front();
    // A malformed reply or a missing address ends in the placeholder.
    const auto email = ZqFBJSON::text(ZqFBJSON::decode(response.rawResponse), ZqFBUser::EMAIL);
    // The reset drops the old picture loader. A ZqFBUser keeps the loader it has, so a second
    // player would otherwise show the first one's picture.
    _profile = {};
    _profile.setProps(player.id, player.name, email.value_or(kPlaceholderEmail));
    announceMyself(_profile);
    userList().addMyself(_profile.toRecord());
    // Asked last, because onFriends compares with the users in the list and checkin reads the
    // player from it.
    _extension->requestFriends("id,name,first_name,last_name,installed");
}

void ZqFBMobile::onFriends(const SocialEvent& response) {
    // A bare uid would wipe the name of somebody already known, such as a player among their own friends.
    for (const SocialUser& person : response.users)
        if (person.installed && !userList().getUserByID(person.id))
            userList().addFriendUser({{ZqFBUser::UID, person.id}});
    checkin();
}

} // namespace brenlow
