/*
 * Builds the outgoing calls of the leaderboard protocol and turns reply texts into events, leaving
 * the sending to `call` in a derived class. `createData` packs the arguments with the token. A
 * reply text goes through `getData` or `getReplyTo`, which decode it, turn one about another
 * player into a failure and only then take its token. The result suits `handleReply`, whose
 * handlers pass it through `accept` before they touch the user list or raise their own events. The
 * `at` lookups there rely on the `method` and `data` members that decoding leaves in place.
 */
#include "zq/apis/facebookgraph/ZqFBAbstract.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "zq/apis/facebookgraph/Encryption.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace brenlow {

namespace {

// The key matters as much as its value: `asksForGlobalTable` looks only for the presence of
// "friends", so the key is sent with null even when there are no ids.
Json scoreArguments(const char* idsKey, const ZqFBIds& ids, const ZqFBScoreQuery& query) {
    return {{idsKey, ids ? Json(*ids) : Json()},
            {"page", query.page},
            {"limit", query.limit},
            {"type", query.order}};
}

Json unreadableReply(std::string_view reason) {
    return {{"method", ""}, {"data", nullptr}, {"error", reason}};
}

/// Whether every id that the record gives under any of these keys is `id`; true when it gives none.
bool namesNoneBut(const Json& record, std::initializer_list<std::string_view> keys, const std::string& id) {
    return std::ranges::all_of(keys, [&](std::string_view key) {
        const Json& given = ZqFBJSON::member(record, key);
        return !ZqFBJSON::isTrue(given) || ZqFBJSON::textForm(given) == id;
    });
}

// A view into `rows`, which must outlive it. `first` may not ask for more than there is, hence the
// minimum: 70 rows give 50, 3 give 3, and anything but an array gives none.
std::span<const Json> boundedRows(const Json& rows) {
    if (!rows.is_array())
        return {};
    return std::span(rows.get_ref<const Json::array_t&>())
        .first(std::min(rows.size(), ZqFBAbstract::kMaxRows));
}

} // namespace

void ZqFBAbstract::checkin() {
    traceLine("ERROR! CHECKIN NEEDS TO BE OVERRIDDEN!!");
}

void ZqFBAbstract::getScores(const ZqFBScoreQuery& query) {
    call("getScores", scoreArguments("user_ids", query.ids, query));
}

void ZqFBAbstract::getFriendsScores(const ZqFBScoreQuery& query) {
    call("getScores", scoreArguments("friends", query.ids ? query.ids : _userList->friendsUIDs(), query));
}

void ZqFBAbstract::setScore(double score, const std::string& order) {
    call("setScore", {{"score", score}, {"type", order}});
}

std::string ZqFBAbstract::timestamp() {
    return std::to_string(runtime().clock().epochMilliseconds());
}

std::string ZqFBAbstract::toString() const {
    return concat("[", _className, "]");
}

std::string ZqFBAbstract::createData(const Json& arguments) const {
    Json record = arguments.is_object() ? arguments : Json::object();
    // Set after the copy, so it replaces a "token" among the caller's arguments; null until a
    // token is known.
    record["token"] = _token ? Json(*_token) : Json();
    const std::string text = ZqFBJSON::encode(record);
    return encryption ? Encryption::encrypt(text) : text;
}

Json ZqFBAbstract::getData(std::string_view response) {
    Json reply = decodeReply(response);
    const std::string method = ZqFBJSON::textForm(reply.at("method"));
    const auto& player = _userList->myself();
    // The call's own arguments are not at hand here, so the known player's id stands in for them.
    // With no known player the id is empty, and a check-in reply that names anybody is refused.
    refuseIfAboutSomebodyElse(reply, method == "logIn" ? "checkIn" : method,
                              {{"user_id", player ? player->uid : ""}});
    // Must follow the refusal, which nulls the data and so leaves no token to find.
    takeToken(reply);
    return reply;
}

Json ZqFBAbstract::getReplyTo(const std::string& method, const Json& arguments, std::string_view response) {
    Json reply = decodeReply(response);
    // A check-in may also be answered as "login". A reply that names no call is one that could not be read.
    const Json& answered = reply.at("method");
    if (answered != method && !(method == "checkIn" && answered == "login")) {
        // Built before `reply` is assigned, because `answered` refers into it. A getScores call
        // answered by setScore fails with "The reply to getScores answers setScore."
        const Json failure =
            !ZqFBJSON::isTrue(answered)
                ? ZqFBJSON::member(reply, "error")
                : Json(concat("The reply to ", method, " answers ", ZqFBJSON::textForm(answered), "."));
        reply = {{"method", method}, {"data", nullptr}, {"error", failure}};
    } else {
        refuseIfAboutSomebodyElse(reply, method, arguments);
    }
    takeToken(reply);
    return reply;
}

void ZqFBAbstract::refuseIfAboutSomebodyElse(Json& reply, const std::string& method,
                                             const Json& arguments) const {
    // A failed call stays failed with its own error.
    if (!ZqFBJSON::isTrue(reply.at("data")) || !isAboutSomebodyElse(method, arguments, reply.at("data")))
        return;
    // Null data is what makes `accept` raise the error set below instead of an event of success.
    reply["data"] = nullptr;
    reply["error"] = concat("The reply to ", method, " is about another player.");
}

bool ZqFBAbstract::isAboutSomebodyElse(const std::string& method, const Json& arguments,
                                       const Json& data) const {
    // A check-in need not name anybody, but one that names somebody names whom it checked in.
    if (method == "checkIn")
        return !namesNoneBut(data, {ZqFBUser::ID, ZqFBUser::UID, "user_id"},
                             ZqFBJSON::textForm(ZqFBJSON::member(arguments, "user_id")));
    if (method == "getScores") {
        // A table without the player's own row is fine; only a row that is present has to be the
        // player's.
        const Json& own = ZqFBJSON::member(data, "user_score");
        return own.is_object() && !_userList->isAboutMyself(own);
    }
    if (method == "getUserInfo")
        return !_userList->isAboutMyself(data);
    // Of the replies that `handleReply` knows, only the two above lead to `updateMyself`.
    return false;
}

Json ZqFBAbstract::decodeReply(std::string_view response) const {
    Json reply = ZqFBJSON::decode(response);
    if (!ZqFBJSON::member(reply, "method").is_string())
        return unreadableReply("The reply is not a JSON object with a method.");
    // Adds a null `data` when the reply has none, so that callers can use `at("data")`. Such a
    // reply is a failed call that keeps its method and error.
    Json& data = reply["data"];
    if (data.is_null())
        return reply;
    if (!data.is_string())
        return unreadableReply("The reply's data is not a text.");

    // Optional so that a text that fails to decipher stays distinct from an empty one, which skips
    // the cipher and becomes an empty object.
    std::optional text = data.get<std::string>();
    if (encryption && !text->empty())
        text = Encryption::decrypt(*text);
    if (!text)
        return unreadableReply("The reply's data cannot be deciphered.");
    data = text->empty() ? Json::object() : ZqFBJSON::decode(*text);
    // Only text that does not parse ends here; the JSON text null parses, and leaves a failed call
    // with its own error.
    if (data.is_discarded())
        return unreadableReply("The reply's data is not JSON.");
    return reply;
}

void ZqFBAbstract::takeToken(const Json& reply) {
    if (const auto token = ZqFBJSON::text(ZqFBJSON::member(reply, "data"), "token"))
        setToken(*token);
}

// Asked of the arguments because both tables use the method "getScores".
bool ZqFBAbstract::asksForGlobalTable(const Json& arguments) {
    return !arguments.contains("friends");
}

// `isGlobal` matters to score replies only. An unreadable reply has an empty method, so it falls
// through to `handleCustomCall`, where `accept` raises its error.
void ZqFBAbstract::handleReply(const Json& reply, bool isGlobal) {
    const Json& method = reply.at("method");
    const Json& data = reply.at("data");
    const Json& error = ZqFBJSON::member(reply, "error");
    if (method == "checkIn" || method == "login")
        handleCheckIn(data, error);
    else if (method == "getUserInfo")
        handleUserDetails(data, error);
    else if (method == "getFriends")
        handleUserFriends(data, error);
    else if (method == "getScores")
        handleScores(data, error, isGlobal);
    else if (method == "setScore")
        handleSetScore(data, error);
    else
        handleCustomCall(reply);
}

void ZqFBAbstract::handleCheckIn(const Json& data, const Json& error) {
    if (accept("handleCheckIn", data, error))
        raise(ZqFBEvent::CHECKED_IN, data);
}

void ZqFBAbstract::handleUserDetails(const Json& data, const Json& error) {
    if (!accept("handleUserDetails", data, error))
        return;
    const auto player = _userList->updateMyself(data);
    // A record that the user list does not take raises neither event.
    if (!player)
        return;
    announceMyself(*player);
    // Does not wait for the picture, so it can arrive before `GOT_MYSELF`.
    raise(ZqFBEvent::GOT_MYSELF_RAW, data);
}

void ZqFBAbstract::handleUserFriends(const Json& data, const Json& error) {
    if (!accept("handleUserFriends", data, error))
        return;
    for (const Json& row : boundedRows(data))
        _userList->addFriendUser(row);
    // Raised once the rows are in the user list, so listeners find the friends there. The data is
    // passed whole, including rows past `kMaxRows`.
    raise(ZqFBEvent::GOT_FRIENDS, data);
}

void ZqFBAbstract::handleScores(const Json& data, const Json& error, bool isGlobal) {
    if (!accept("handleScores", data, error))
        return;
    if (const Json& own = ZqFBJSON::member(data, "user_score"); own.is_object())
        handleUserDetails(own, Json::object());

    // Must come before the loading counts are read, since reading the rows is what starts their
    // downloads.
    const ZqFBUsers table = readScoreRows(ZqFBJSON::member(data, "scores"));
    const std::string_view type = isGlobal ? ZqFBEvent::GOT_GLOBAL_SCORES : ZqFBEvent::GOT_FRIENDS_SCORES;
    // The plain event waits for the pictures while the raw one below goes out at once with the
    // same table. With 3 pictures still loading the raw event comes first; with none it comes
    // second.
    if (isGlobal && _userList->loadingGlobalsCount() > 0)
        raiseAfter(*_userList, ZqFBEvent::FACEPIC_GLOBALS_LOADED, type, table);
    else if (!isGlobal && _userList->loadingFriendsCount() > 0)
        raiseAfter(*_userList, ZqFBEvent::FACEPIC_FRIENDS_LOADED, type, table);
    else
        raise(type, table);
    raise(isGlobal ? ZqFBEvent::GOT_GLOBAL_SCORES_RAW : ZqFBEvent::GOT_FRIENDS_SCORES_RAW, table);
}

void ZqFBAbstract::handleSetScore(const Json& data, const Json& error) {
    if (accept("handleSetScore", data, error))
        raise(ZqFBEvent::SET_SCORE_COMPLETE, data);
}

void ZqFBAbstract::handleCustomCall(const Json& reply) {
    // Passes the whole reply, not just its data, so that listeners can tell which call was
    // answered.
    if (accept("handleCustomCall", reply.at("data"), ZqFBJSON::member(reply, "error")))
        raise(ZqFBEvent::GOT_CUSTOM_CALL, reply);
}

void ZqFBAbstract::handleLogout(const Json& data) {
    traceResponse("handleLogout", data);
    // List and flag are reset before the event, so its listeners already see the logged-out state.
    _userList->clear();
    _isLoggedIn = false;
    raise(ZqFBEvent::LOGGED_OUT, data);
}

// Listeners must cast to the type that was put in: `Json` for reply data, `ZqFBUsers` for score
// tables. `GOT_MYSELF` carries nothing.
void ZqFBAbstract::raise(std::string_view type, std::any data) {
    dispatchEvent(ZqFBEvent(type, std::move(data)));
}

void ZqFBAbstract::raiseError(const Json& error) {
    dispatchEvent(ZqFBEvent(ZqFBEvent::ERROR, {}, error));
}

void ZqFBAbstract::announceMyself(const ZqFBUser& user) {
    if (user.picture_loader->isComplete())
        raise(ZqFBEvent::GOT_MYSELF);
    else
        raiseAfter(*user.picture_loader, Event::COMPLETE, ZqFBEvent::GOT_MYSELF);
}

void ZqFBAbstract::traceLine(const std::string& text) const {
    trace(toString(), " ", _redactor.redact(text));
}

void ZqFBAbstract::raiseLog(const std::string& text, const std::string& type) {
    raise(ZqFBEvent::LOG, ZqFBLogLine{_redactor.redact(text), type});
}

void ZqFBAbstract::traceResponse(const std::string& handler, const Json& value, const Json& failure) {
    const bool isResponse = ZqFBJSON::isTrue(value);
    // Neither a result nor a reason: there is nothing to log.
    if (!isResponse && failure.is_null())
        return;
    const std::string text =
        handler + " " + ZqFBJSON::encode(ZqFBRedactor::withoutPrivateMembers(isResponse ? value : failure));
    raiseLog(text, isResponse ? "recive" : "error");
    traceLine((isResponse ? "RESPONSE:" : "FAIL:") + text);
}

void ZqFBAbstract::handleError(const std::string& message) {
    traceLine(message);
    raiseLog(message, "error");
}

// The one place that sets `_token`, so the redactor learns of each token as it is taken.
void ZqFBAbstract::setToken(const std::string& token) {
    _token = token;
    _redactor.addSecret(token);
}

// The old list goes to the runtime instead of being destroyed here, because a caller further up
// may still hold the reference that `userList` gave out.
void ZqFBAbstract::startNewUserList() {
    runtime().keepUntilIdle(std::exchange(_userList, std::make_shared<ZqFBUserList>()));
}

bool ZqFBAbstract::accept(const std::string& handler, const Json& data, const Json& error) {
    traceResponse(handler, data, error);
    // Raised even when the error is null, although `traceResponse` then logs nothing.
    if (!ZqFBJSON::isTrue(data))
        raiseError(error);
    return ZqFBJSON::isTrue(data);
}

// Keeps the server's order. Rows without a text id, or that the user list turns down, are left
// out: of 60 rows the first 50 are looked at, and 2 bad ones among them leave 48.
ZqFBUsers ZqFBAbstract::readScoreRows(const Json& rows) {
    ZqFBUsers table;
    // Whoever is known already, friend or player, is only parsed again and stays what they were.
    for (const Json& row : boundedRows(rows))
        if (ZqFBJSON::text(row, ZqFBUser::ID))
            if (auto user = _userList->addGlobalUser(row))
                table.push_back(std::move(user));
    return table;
}

// Raises `type` once, at the next `awaited` event. `type` is kept as a view, so its text must
// outlive the wait, as the event constants do.
void ZqFBAbstract::raiseAfter(EventDispatcher& source, std::string_view awaited, std::string_view type,
                              std::any data) {
    const auto once = std::make_shared<Owner>();
    // The listener holds its own `Owner`, which keeps the subscription alive after this method
    // returns. The source may outlive this object, so `this` is used only through `backEnd`.
    source.addEventListener(awaited, *once, [this, once, backEnd = lifetime(), type, data = std::move(data)] {
        // Ends the subscription before raising, so that a listener that sets off the awaited event
        // again gets no second one.
        once->expire();
        backEnd.run([&] { raise(type, data); });
    });
}

} // namespace brenlow
