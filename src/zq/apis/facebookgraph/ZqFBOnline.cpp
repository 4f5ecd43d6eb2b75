/*
 * Connects the app to two objects of the page's script. The constructor fills the user list from
 * the page parameters; init then registers the callbacks, greets the page and checks the player
 * in. callFB gets its result as a return value, while replies to call come back later through
 * jsResponse, which sends them to the matching handler. Both refuse to run until checkin has set
 * _isLoggedIn, so the check-in has to come first.
 */
#include "zq/apis/facebookgraph/ZqFBOnline.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/extensions/PageBridge.h"
#include "zq/debug/ZqDebugLog.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace brenlow {

namespace {

// Looked up at each use, and null when there is no bridge.
PageBridge* page() {
    return runtime().find<PageBridge>();
}

std::string loggable(const Json& value) {
    return ZqFBJSON::encode(ZqFBRedactor::withoutPrivateMembers(value));
}

// The text "7,8" gives the ids 7 and 8, and the bare number 7 gives one id. Blanks around a comma
// are not trimmed.
std::vector<std::string> idsIn(const Json& listOrText) {
    std::vector<std::string> ids;
    if (listOrText.is_array()) {
        for (const Json& id : listOrText)
            ids.push_back(ZqFBJSON::textForm(id));
        return ids;
    }
    std::istringstream text(ZqFBJSON::textForm(listOrText));
    for (std::string id; std::getline(text, id, ',');)
        ids.push_back(id);
    return ids;
}

// No options at all are sent as null, not as an empty object.
Json recordOrNone(const ZqFBDialogOptions& options) {
    return options.empty() ? Json() : Json(options);
}

} // namespace

ZqFBOnline::ZqFBOnline(const Json& pageParameters) : ZqFBAbstract("ZqFBOnline") {
    if (pageParameters.is_null()) {
        const std::string warning = "There are no page parameters, so nothing will work.";
        raiseLog(warning);
        traceLine(warning);
        return;
    }
    readPlayer(pageParameters);
    readFriends(ZqFBJSON::member(pageParameters, "user_friends"));
}

bool ZqFBOnline::available() const {
    return page() && _isLoggedIn;
}

// The callbacks are registered before anything is sent, so that a reply finds them. This calls the
// page directly, because callFB would refuse before the check-in. A null, false, 0 or empty answer
// to the greeting raises an error, but the check-in is still tried.
void ZqFBOnline::init() {
    if (!page()) {
        handleError("The page bridge is not available.");
        return;
    }
    page()->addCallback("jsResponse", *this, std::bind_front(&ZqFBOnline::jsResponse, this));
    page()->addCallback("jsLocalResponse", *this, [](const std::string&) {});
    if (!ZqFBJSON::isTrue(page()->call(concat(JS_REMOTE_NAME, ".hello"), Json::array())))
        handleError(concat("Couldn't reach ", JS_REMOTE_NAME, " services, check if ", JS_REMOTE_NAME,
                           " javascript is on page"));
    checkin();
}

void ZqFBOnline::checkin() {
    const auto player = userList().myself();
    if (!player || player->uid.empty())
        return;
    raise(ZqFBEvent::CHECKING_IN);
    raise(ZqFBEvent::LOGGING_IN);
    // Must come before the call, which would otherwise find the back-end unavailable and raise
    // ERROR in place of checking in.
    _isLoggedIn = true;
    call("checkIn", {{"user_id", player->uid}});
}

void ZqFBOnline::login(const std::vector<std::string>& permissions) {
    callFB("logIn", {{"permissions", permissions}});
}

void ZqFBOnline::logout() {
    callFB("logOut", nullptr);
    // Cleared only after callFB, which needs it still set to reach the page.
    _isLoggedIn = false;
}

// Ids with known details are dropped with a warning. A text as the answer ends this without an
// event. When the page cannot be reached the answer is null, the loop runs over nothing, and
// GOT_USER_INFO is still raised.
void ZqFBOnline::getUserInfo(std::vector<std::string> ids) {
    std::erase_if(ids, [this](const std::string& id) {
        const bool isKnown = userList().hasUserDetails(id);
        if (isKnown)
            ZqDebugLog::inst().warn("Already got all the info for uid: " + id);
        return isKnown;
    });
    const Json people = callFB("getUserInfo", ids);
    if (people.is_string())
        return;
    // Friends are known already, so they are only parsed again and stay friends.
    for (const Json& person : people)
        if (ZqFBJSON::text(person, ZqFBUser::ID))
            userList().addGlobalUser(person);
    raise(ZqFBEvent::GOT_USER_INFO);
}

void ZqFBOnline::getFriends(bool) {
    trace("WARNING!!! GET FRIENDS CANNOT BE CALLED FROM THE ONLINE API!");
    // The friends came with the page parameters as bare ids, and this fetches their details. The
    // page answers at once, so GOT_USER_INFO is raised before GOT_FRIENDS.
    getUserInfo(userList().friendsUIDs().value_or(std::vector<std::string>()));
    raise(ZqFBEvent::GOT_FRIENDS);
}

void ZqFBOnline::showFeedDialog(const ZqFBDialogOptions& options) {
    callFB("showFeedDialog", recordOrNone(options));
}

void ZqFBOnline::showRequestsDialog(const ZqFBDialogOptions& options) {
    callFB("showRequestsDialog", options);
}

void ZqFBOnline::inviteFriends(const ZqFBDialogOptions& options) {
    ZqFBDialogOptions invitation = options;
    // Indexing adds an empty entry for a missing key, so missing and empty options both get the
    // default.
    if (invitation["method"].empty())
        invitation["method"] = "apprequests";
    if (invitation["message"].empty())
        invitation["message"] = "This is the message.";
    callFB("ui", invitation);
    if (page())
        page()->call("FB.ui", Json::array({invitation}));
}

void ZqFBOnline::call(const std::string& method, const Json& arguments) {
    if (!requireAvailable())
        return;
    const Json record = {{"method", method}, {"args", createData(arguments)}, {"timestamp", timestamp()}};
    // Other methods leave the flag alone, so a call made between the question and its reply does
    // not disturb it. It remembers one question, so ask for the other table only after the first
    // reply.
    if (method == "getScores")
        _wasLastTableGlobal = asksForGlobalTable(arguments);
    // Logs the cleaned arguments, not the finished record that goes to the page.
    raiseLog(concat(method, "( ", loggable(arguments), ")"), "send");
    page()->call(concat(JS_REMOTE_NAME, ".render"), Json::array({record}));
}

void ZqFBOnline::readPlayer(const Json& pageParameters) {
    const auto uid = ZqFBJSON::text(pageParameters, "user_id");
    if (!uid)
        return;
    handleUserDetails({{ZqFBUser::UID, *uid},
                       {ZqFBUser::NAME, ZqFBJSON::member(pageParameters, "user_name")},
                       {ZqFBUser::EMAIL, ZqFBJSON::member(pageParameters, "user_email")}},
                      nullptr);
    raiseLog("my uid is :" + *uid);
}

// Users already in the list are left as they are; the others get a bare id until getFriends fills
// in the rest.
void ZqFBOnline::readFriends(const Json& ids) {
    if (!ZqFBJSON::isTrue(ids))
        return;
    const std::vector<std::string> uids = idsIn(ids);
    for (const std::string& uid : uids)
        if (!userList().getUserByID(uid))
            userList().addFriendUser({{ZqFBUser::UID, uid}});
    raiseLog("my friends uids is :" + joinTexts(uids, ","));
}

bool ZqFBOnline::requireAvailable() {
    const bool isAvailable = available();
    if (!isAvailable)
        raiseError("The user is not signed in, or the page bridge is not available.");
    return isAvailable;
}

Json ZqFBOnline::callFB(const std::string& function, const Json& arguments) {
    if (!requireAvailable())
        return nullptr;
    const std::string name = concat(JS_LOCAL_NAME, ".", function);
    raiseLog(concat(name, "(", loggable(arguments), ")"), "send");
    // The arguments are wrapped in a list of one, so the page's function gets a single parameter,
    // even when that is a list or null.
    Json result = page()->call(name, Json::array({arguments}));
    raiseLog(concat(name, "(", loggable(result), ")"), "recived");
    return result;
}

// The reply must have both method and data, because at throws when a member is missing. After a
// check-in the friends' details are fetched first, so LOGIN_COMPLETE comes after GOT_FRIENDS.
void ZqFBOnline::jsResponse(const std::string& response) {
    const Json reply = getData(response);
    handleLogging(reply);

    const Json& method = reply.at("method");
    if (method == "checkIn" || method == "logIn") {
        handleCheckIn(reply.at("data"), ZqFBJSON::member(reply, "error"));
        getFriends(false);
        raise(ZqFBEvent::LOGIN_COMPLETE);
    } else if (method == "logOut") {
        handleLogout(reply.at("data"));
    } else if (method == "login") {
        // Only the mobile protocol knows this spelling as a check-in.
        handleCustomCall(reply);
    } else if (method != "getFriends") {
        // A getFriends reply is logged and then dropped; all other methods end up here.
        handleReply(reply, _wasLastTableGlobal);
    }
}

// Lists one member per line and leaves out empty texts: a score of 5 beside an empty note gives
// just "score:5". Data that is neither an object nor a list is not shown.
void ZqFBOnline::handleLogging(const Json& reply) {
    std::string text = concat(ZqFBJSON::textForm(reply.at("method")), "\n{ \n");
    if (const Json data = ZqFBRedactor::withoutPrivateMembers(reply.at("data")); data.is_structured())
        for (const auto& [name, value] : data.items())
            if (!value.is_string() || !value.get_ref<const std::string&>().empty())
                text += concat(name, ":", ZqFBJSON::textForm(value), " \n");
    raiseLog(text + " }", "recived");
}

} // namespace brenlow
