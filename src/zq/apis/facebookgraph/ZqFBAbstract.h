#pragma once

#include "zq/apis/facebookgraph/IZqFBGraph.h"
#include "zq/apis/facebookgraph/ZqFBRedactor.h"

namespace brenlow {

/// The leaderboard protocol, which both back-ends speak. A call is three texts: `method`, `args` (JSON that
/// carries the token) and `timestamp`. Its reply is a JSON object of `method`, `data` (a JSON text again) and
/// `error`; the call has succeeded when the data is a true value.
class ZqFBAbstract : public IZqFBGraph {
public:
    /// No more rows of a reply are read, since each starts a download.
    static constexpr std::size_t kMaxRows = 50;

    void checkin() override;
    void getScores(const ZqFBScoreQuery& query = {}) override;
    void getFriendsScores(const ZqFBScoreQuery& query = {}) override;
    void setScore(double score, const std::string& order = kZqFBHighestFirst) override;

    ZqFBUserList& userList() const override { return *_userList; }
    bool isLoggedIn() const override { return _isLoggedIn; }
    const std::optional<std::string>& token() const override { return _token; }

    static std::string timestamp();
    std::string toString() const;

    /// Whether `args` and `data` travel enciphered.
    bool encryption = false;

protected:
    explicit ZqFBAbstract(std::string_view className) : _className(className) {}

    /// The `args` text of a call.
    std::string createData(const Json& arguments) const;
    /// The reply with its `data` decoded, taken as the answer to the call that its `method` names, with the
    /// player's own id checked in. One that tells of another player as of this one is a failed call, and its
    /// token is not taken. One that cannot be read comes back as a failed call of no name.
    Json getData(std::string_view response);
    /// The same for the reply to a call of this name, made with these arguments. A reply that answers another
    /// call is a failed call of this name too.
    Json getReplyTo(const std::string& method, const Json& arguments, std::string_view response);
    static bool asksForGlobalTable(const Json& arguments);

    /// Picks the handler by the reply's `method`.
    void handleReply(const Json& reply, bool isGlobal);
    void handleCheckIn(const Json& data, const Json& error);
    void handleUserDetails(const Json& data, const Json& error);
    void handleUserFriends(const Json& data, const Json& error);
    void handleScores(const Json& data, const Json& error, bool isGlobal);
    void handleSetScore(const Json& data, const Json& error);
    void handleCustomCall(const Json& reply);
    void handleLogout(const Json& data);

    void raise(std::string_view type, std::any data = {});
    void raiseError(const Json& error);
    /// Raises `GOT_MYSELF` as soon as this record's picture is no longer loading.
    void announceMyself(const ZqFBUser& user);

    // Nothing private gets through these four.
    void traceLine(const std::string& text) const;
    void raiseLog(const std::string& text, const std::string& type = {});
    void traceResponse(const std::string& handler, const Json& value, const Json& failure = ZqFBJSON::none());
    void handleError(const std::string& message);

    void setToken(const std::string& token);
    void startNewUserList();

    bool _isLoggedIn = false;

private:
    Json decodeReply(std::string_view response) const;
    /// A check-in reply that names another id than the one checked in, or a record of the player (a score
    /// reply's `user_score`, the player's details) that does not name the player's own id.
    bool isAboutSomebodyElse(const std::string& method, const Json& arguments, const Json& data) const;
    /// Makes a reply that `isAboutSomebodyElse` a failed one.
    void refuseIfAboutSomebodyElse(Json& reply, const std::string& method, const Json& arguments) const;
    void takeToken(const Json& reply);

    /// Logs a reply, and raises `ERROR` unless it is a success.
    bool accept(const std::string& handler, const Json& data, const Json& error);
    ZqFBUsers readScoreRows(const Json& rows);
    void raiseAfter(EventDispatcher& source, std::string_view awaited, std::string_view type,
                    std::any data = {});

    std::string_view _className;
    std::optional<std::string> _token;
    std::shared_ptr<ZqFBUserList> _userList = std::make_shared<ZqFBUserList>();
    ZqFBRedactor _redactor;
};

} // namespace brenlow
