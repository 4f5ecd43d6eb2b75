/*
 * Drives the mobile back-end through the graph facade, with a scripted social extension in front
 * and a scripted HTTP server behind. A test dispatches the extension's answers by hand, queues
 * server replies, lets the traffic finish, and then compares the recorded events with the calls
 * that arrived. The tests cover the login, the call queue, score tables with their pictures,
 * replies that must not be believed, what reaches the logs, and the cipher. Replies are scripted
 * before the traffic that consumes them.
 */
#include "zq/apis/facebookgraph/ZqFBMobile.h"
#include "platform/core/Log.h"
#include "platform/extensions/SocialExtension.h"
#include "platform/sdl/SdlGraphics.h"
#include "support/ScriptedServer.h"
#include "zq/apis/EventRecorder.h"
#include "zq/apis/facebookgraph/Encryption.h"
#include "zq/apis/facebookgraph/ZqFacebookGraph.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;
using E = ZqFBEvent;

constexpr const char* kToken = "tok-1234";

/// Notes what it is asked; the test gives the answers.
struct ScriptedSocial final : SocialExtension {
    void setUp(const std::string&, const std::string&) override {}
    bool isLoginOpen() const override { return isOpen; }
    std::string accessToken() const override { return kToken; }
    // Permissions, requests and dialogs all go into one list, so a test can check their order
    // across methods.
    void authenticate(const std::string& permission) override { asked.push_back(permission); }
    void logout() override { asked.emplace_back("logout"); }
    void requestProfile() override { asked.emplace_back("profile"); }
    void requestFriends(const std::string& fields) override { asked.push_back(fields); }
    void showRequestDialog(const std::string& message, const std::string& title,
                           const std::string&) override {
        asked.push_back(message + title);
    }

    bool isOpen = false;
    std::vector<std::string> asked;
};

// The order of the members matters. The runtime takes its deployment from the server, the
// extension is installed into that runtime, the back-end needs the server's address, and the
// recorder listens to the facade. The constructor's body runs after all of them, so the runtime is
// there when the graphics device is installed.
class ZqFBMobileTest : public Test {
protected:
    ZqFBMobileTest() { runtime().install<GraphicsDevice>(std::make_shared<SdlGraphics>()); }

    // Plays the two answers that follow an opened login, first the player and then the friends,
    // and finishes the traffic they set off. The friend list holds one who has the app, one who
    // has not, and the player, so that tests can see who is left out.
    void answerProfileAndFriends(const std::string& profile = "{}") {
        social.signalEvent.dispatch({SocialEvent::REQUEST_RESPONSE, "me", {{"me", "Ann Lee"}}, profile});
        social.signalEvent.dispatch({SocialEvent::REQUEST_RESPONSE,
                                     "me/friends",
                                     {{"pal", "", true}, {"stranger", "", false}, {"me", "", true}}});
        finishTraffic(run);
    }
    // Opens the login beforehand, so init goes on without a LOGGED_IN event. The events are taken
    // at the end and a test starts with an empty list, but the recorded log text and the
    // GOT_MYSELF count stay.
    void logIn(const std::string& profile = "{}") {
        social.isOpen = true;
        graph.init(mobile);
        answerProfileAndFriends(profile);
        events.take();
    }
    // Needs at least one call to have reached the server.
    Json lastArgs() { return parseJson(server.calls().back().args); }

    ScriptedServer server;
    TestRuntime run{{.deployment = server.deployment()}};
    std::shared_ptr<ScriptedSocial> installed = std::make_shared<ScriptedSocial>();
    // The cast holds because the object installed one line above is a ScriptedSocial.
    ScriptedSocial& social = static_cast<ScriptedSocial&>(runtime().install<SocialExtension>(installed));
    std::shared_ptr<ZqFBMobile> mobile =
        std::make_shared<ZqFBMobile>(ZqFBMobileSettings{.scriptAddress = server.address("/script")});
    ZqFacebookGraph& graph = ZqFacebookGraph::inst();
    EventRecorder events{graph};
};

TEST_F(ZqFBMobileTest, ALoginRunsThroughToTheCheckIn) {
    // A check-in may be answered as "login".
    server.script(ScriptedServer::reply("login", true));
    // The login is not open yet, so init has to ask for permission first; the extension then
    // reports it as granted.
    graph.init(mobile);
    social.isOpen = true;
    social.signalEvent.dispatch({SocialEvent::LOGGED_IN});
    answerProfileAndFriends();

    EXPECT_THAT(social.asked, ElementsAre("basic_info", "profile", "id,name,first_name,last_name,installed"));
    EXPECT_THAT(events.take(), ElementsAre(E::LOGGING_IN, E::LOGIN_COMPLETE, E::CHECKING_IN, E::CHECKED_IN));
    EXPECT_EQ(events.gotMyselfCount, 1);
    EXPECT_EQ(server.calls().at(0).method, "checkIn");
    EXPECT_EQ(server.calls().at(0).timestamp, "1700000000000");
    // The profile was an empty object, so the placeholder stands in for the email.
    EXPECT_EQ(lastArgs(), Json({{"user_id", "me"},
                                {"user_name", "Ann Lee"},
                                {"user_email", ZqFBMobile::kPlaceholderEmail},
                                {"platform", "mobile"},
                                {"token", kToken}}));

    graph.getFriendsScores();
    graph.inviteFriends({{"title", ""}});
    finishTraffic(run);
    // The stranger is left out for not having the app, and the player is listed once although the
    // friend list named them too.
    EXPECT_EQ(lastArgs(),
              parseJson(R"({"friends":["me","pal"],"page":1,"limit":10,"type":"DESC","token":"tok-1234"})"));
    EXPECT_EQ(social.asked.back(), "This is the message.This is the title.");
}

TEST_F(ZqFBMobileTest, ABrokenLoginIsReportedOnceAndOnlyAFailedLoginClearsTheFlag) {
    // Each row holds the report, the one event it must raise, and whether the logged-in flag
    // survives it. A failed request leaves the flag set, and so does a profile answer without a
    // user in it.
    const std::tuple<SocialEvent, std::string_view, bool> cases[] = {
        {{SocialEvent::LOGIN_FAILED}, E::LOGIN_FAILED, false},
        {{SocialEvent::LOGIN_CANCELLED}, E::LOGIN_CANCELLED, false},
        {{SocialEvent::REQUEST_FAILED, "me"}, E::ERROR, true},
        {{SocialEvent::REQUEST_FAILED, "me/friends"}, E::ERROR, true},
        {{SocialEvent::REQUEST_RESPONSE, "me"}, E::ERROR, true},
    };
    for (const auto& [report, expected, isLoggedIn] : cases) {
        graph.init(mobile);
        // The flag is up as soon as init has run, before any answer, which also shows that it
        // recovers from the rows that cleared it.
        EXPECT_TRUE(graph.isLoggedIn());
        // A failure of a request that is no part of the login must raise nothing.
        social.signalEvent.dispatch({SocialEvent::REQUEST_FAILED, "me/photos"});
        social.signalEvent.dispatch(report);
        EXPECT_THAT(events.take(), ElementsAre(E::LOGGING_IN, expected));
        EXPECT_EQ(graph.isLoggedIn(), isLoggedIn) << expected;
    }
    // None of the rows delivered a player, so the check-in is announced and then fails.
    graph.checkin();
    EXPECT_THAT(events.take(), ElementsAre(E::CHECKING_IN, E::ERROR));
}

TEST_F(ZqFBMobileTest, CallsGoOneAtATimeAndCarryTheNewestToken) {
    graph.init(mobile);
    events.take();
    server.script(ScriptedServer::reply("setScore", {{"token", "fresh"}}));
    // All three are asked before any reply has come, so the second and third have to wait in the
    // queue.
    graph.setScore(-12.5);
    graph.getScores();
    graph.call("ping");
    finishTraffic(run);

    const auto calls = server.calls();
    ASSERT_EQ(calls.size(), 3u);
    // No login has finished, so the first call has no token.
    EXPECT_EQ(calls[0].args, R"({"score":-12.5,"token":null,"type":"DESC"})");
    // Queued before the token was known, this call still carries it: the token is put in when a
    // call is sent, not when it is asked for.
    EXPECT_EQ(calls[1].args, R"({"limit":10,"page":1,"token":"fresh","type":"DESC","user_ids":null})");
    EXPECT_THAT(events.take(), ElementsAre(E::SET_SCORE_COMPLETE, E::GOT_GLOBAL_SCORES,
                                           E::GOT_GLOBAL_SCORES_RAW, E::GOT_CUSTOM_CALL));
}

TEST_F(ZqFBMobileTest, ANewLoginDropsTheWaitingCallsButHearsTheOneInFlight) {
    logIn();
    // The first call goes out at once and the second waits behind it, so init finds one of each
    // kind.
    graph.getFriendsScores();
    graph.setScore(1);
    graph.init(mobile);
    events.take();
    finishTraffic(run);

    // No SET_SCORE_COMPLETE, for the waiting score was dropped. The reply to the call in flight is
    // still handled.
    EXPECT_THAT(events.take(), ElementsAre(E::GOT_FRIENDS_SCORES, E::GOT_FRIENDS_SCORES_RAW));
}

TEST_F(ZqFBMobileTest, ATableWaitsForItsPicturesGoodOrBad) {
    logIn();
    // One row has a numeric id, one has none, one has a picture that fails to load, one has an id
    // full of URL characters, and one is a friend.
    server.script(ScriptedServer::reply("getScores", parseJson(R"({
        "user_score": {"id": "me", "name": "Ann Lee", "score": 5, "rank": 3},
        "scores": [{"id": 42, "rank": 1}, {"rank": 2}, {"id": "bad"}, {"id": "../a?b#c"}, {"id": "pal"}]})")));
    graph.getScores();
    finishTraffic(run);

    // The raw table comes as soon as it is read, the finished one after its pictures. In an empty
    // table, with nothing to wait for, the order is the other way round.
    EXPECT_THAT(events.take(),
                ElementsAre(E::GOT_MYSELF_RAW, E::GOT_GLOBAL_SCORES_RAW, E::GOT_GLOBAL_SCORES));
    EXPECT_THAT(events.uidsIn(E::GOT_GLOBAL_SCORES), ElementsAre("42", "bad", "../a?b#c", "pal"));
    // Slash, question mark and hash are escaped. Left as they are, they would lead to another path
    // or cut the id short.
    EXPECT_THAT(server.pictureRequests(), Contains("/graph/..%2Fa%3Fb%23c/picture?type=square"));
    const ZqFBUserList& users = ZqFacebookGraph::userList();
    EXPECT_TRUE(users.getUserByID("42")->picture_loader->loaded());
    // A picture that failed ends the wait just as one that loaded does.
    EXPECT_FALSE(users.getUserByID("bad")->picture_loader->loaded());
    // The friend appears in the table but is not added to the global users.
    EXPECT_THAT(users.uids_global(), Not(Contains("pal")));
    EXPECT_EQ(users.myself()->rank, 3);

    // The wait is over for good: later pictures do not raise that table again.
    ZqFacebookGraph::userList().addGlobalUser({{"id", "later"}});
    finishTraffic(run);
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(ZqFBMobileTest, AnEndlessTableStartsABoundedNumberOfDownloads) {
    logIn();
    // The login has fetched pictures of its own, so the count starts from here.
    const std::size_t before = server.pictureRequests().size();
    Json rows;
    for (int id = 1; id <= 2000; ++id)
        rows.push_back({{"id", id}});
    server.script(ScriptedServer::reply("getScores", {{"scores", rows}}));
    graph.getScores();
    finishTraffic(run);

    EXPECT_EQ(server.pictureRequests().size() - before, ZqFBAbstract::kMaxRows);
    // Rows are kept from the front, so the first one survives the limit.
    EXPECT_EQ(events.uidsIn(E::GOT_GLOBAL_SCORES).front(), "1");
}

// Sends one bad reply after another to getScores. Each must end in a single error, leave the token
// as it was, and not hold up the score call queued behind it.
TEST_F(ZqFBMobileTest, AHostileReplyIsOneErrorAndTheQueueMovesOn) {
    logIn();
    const std::string good = ScriptedServer::reply("getScores", {{"token", "stolen"}});
    // Puts data in as it is given, which allows a plain object where the protocol wants JSON text
    // inside a string.
    const auto withData = [](const Json& data) {
        return writeJson({{"method", "getScores"}, {"data", data}});
    };
    const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
    // The first three vary a good reply: a failing status, a cut-off end, and more than 1 MiB of
    // trailing spaces, which JSON allows, so that its size alone condemns it. The rest fail by
    // their shape: not an object, nested too deeply, a method that is no string or belongs to
    // another call, or data that is missing, of the wrong type, or worth nothing once parsed.
    const std::pair<std::string, int> replies[] = {
        {good, 500},
        {good.substr(0, good.size() - 5), 200},
        {good + std::string(1 << 20, ' '), 200},
        {"", 200},
        {"<html>\xFF", 200},
        {"[1]", 200},
        {deep, 200},
        {withData(deep), 200},
        {R"({"method": 7, "data": "{}"})", 200},
        {R"({"method": "getScores"})", 200},
        {ScriptedServer::reply("setScore", {{"token", "stolen"}}), 200},
        {withData({{"token", "stolen"}}), 200},
        {withData("{not json"), 200},
        {withData("null"), 200},
        {withData("false"), 200},
        {withData("0"), 200},
        {withData("\"\""), 200},
    };
    for (const auto& [body, status] : replies) {
        SCOPED_TRACE(body.substr(0, 60));
        server.script(body, status);
        graph.getScores();
        graph.setScore(1);
        finishTraffic(run);
        EXPECT_THAT(events.take(), ElementsAre(E::ERROR, E::SET_SCORE_COMPLETE));
        // Several of the replies offer a token, and none of them may be taken over.
        EXPECT_EQ(mobile->token(), kToken);
    }
}

TEST_F(ZqFBMobileTest, AReplyAboutAnotherPlayerIsAnErrorThatChangesNeitherTokenNorPlayer) {
    logIn();
    // An id may come as id, user_id or uid, and each one given must name the player; a user_score
    // without any is refused as well. The two believed rows come last, because the checks after
    // the loop expect the token and rank of the final one.
    const struct {
        std::string_view method;
        Json data;
        bool isBelieved;
    } replies[] = {
        {"checkIn", {{"id", "rival"}, {"token", "rivals"}}, false},
        {"checkIn", {{"id", "me"}, {"user_id", "rival"}, {"token", "rivals"}}, false},
        {"checkIn", {{"uid", 7}}, false},
        {"getScores", {{"user_score", {{"id", "rival"}, {"rank", 1}}}, {"token", "rivals"}}, false},
        {"getScores", {{"user_score", {{"id", "me"}, {"uid", "rival"}, {"rank", 1}}}}, false},
        {"getScores", {{"user_score", {{"rank", 1}, {"score", 99}}}}, false},
        {"checkIn", {{"id", "me"}, {"token", "fresh"}}, true},
        {"getScores", {{"user_score", {{"id", "me"}, {"rank", 4}}}, {"token", "newer"}}, true},
    };
    for (const auto& [method, data, isBelieved] : replies) {
        SCOPED_TRACE(writeJson(data));
        // Copies taken before the call, to compare with after a refused reply.
        const std::string token = *mobile->token();
        const double rank = ZqFacebookGraph::userList().myself()->rank;
        server.script(ScriptedServer::reply(std::string(method), data));
        method == "checkIn" ? graph.checkin() : graph.getScores();
        graph.setScore(1);
        finishTraffic(run);

        const auto seen = events.take();
        // Counted instead of listed, because the two methods raise different events around the
        // ones that matter here.
        EXPECT_EQ(std::ranges::count(seen, E::ERROR), isBelieved ? 0 : 1);
        EXPECT_EQ(std::ranges::count(seen, E::CHECKED_IN) + std::ranges::count(seen, E::GOT_MYSELF_RAW),
                  isBelieved ? 1 : 0);
        // The score was queued before the reply came, so it shows which token is in force
        // afterwards.
        EXPECT_EQ(lastArgs()["token"], *mobile->token()) << "the next call";
        const ZqFBUser& player = *ZqFacebookGraph::userList().myself();
        EXPECT_EQ(player.uid, "me");
        if (!isBelieved) {
            EXPECT_EQ(*mobile->token(), token);
            EXPECT_EQ(player.rank, rank);
        }
    }
    EXPECT_EQ(mobile->token(), "newer");
    EXPECT_EQ(ZqFacebookGraph::userList().myself()->rank, 4);
}

TEST_F(ZqFBMobileTest, AScoreRowOfTwoIdsRenamesNobodyAndTheRestOfTheTableIsShown) {
    std::string lines;
    console().signalTrace.add(run, [&](const std::string& line) { lines += line + "\n"; });
    logIn();
    // The first two rows name two people each and are dropped. In the third, the number 42 and the
    // text "42" are the same id, so it stays.
    server.script(ScriptedServer::reply("getScores", parseJson(R"({
        "user_score": {"id": "me", "rank": 3},
        "scores": [{"id": "me", "uid": "rival", "rank": 1}, {"id": "pal", "uid": "rival", "rank": 2},
                   {"id": 42, "uid": "42", "rank": 3}, {"id": "7", "rank": 4}]})")));
    graph.getScores();
    finishTraffic(run);

    EXPECT_THAT(events.take(),
                UnorderedElementsAre(E::GOT_MYSELF_RAW, E::GOT_GLOBAL_SCORES_RAW, E::GOT_GLOBAL_SCORES));
    EXPECT_THAT(events.uidsIn(E::GOT_GLOBAL_SCORES), ElementsAre("42", "7"));
    EXPECT_THAT(lines, HasSubstr("id me, uid rival does not tell whom it is about"));
    const ZqFBUserList& users = ZqFacebookGraph::userList();
    EXPECT_EQ(users.myself()->uid, "me");
    // The rank comes from user_score; the dropped row would have made it 1.
    EXPECT_EQ(users.myself()->rank, 3);
    EXPECT_EQ(users.getUserByID("pal")->uid, "pal");
    EXPECT_EQ(users.getUserByID("rival"), nullptr);

    // So the player checks in as themselves, and a reply about the rival hands over no token.
    server.script(ScriptedServer::reply("checkIn", {{"id", "rival"}, {"token", "rivals"}}));
    graph.checkin();
    graph.setScore(1);
    finishTraffic(run);
    // The score call is the last one, so the check-in is the one before it.
    EXPECT_EQ(parseJson(server.calls().end()[-2].args)["user_id"], "me");
    EXPECT_EQ(lastArgs()["token"], kToken);
}

TEST_F(ZqFBMobileTest, NoTokenOrAddressReachesALog) {
    std::string lines;
    console().signalTrace.add(run, [&](const std::string& line) { lines += line + "\n"; });
    // Scripted ahead of the login, whose check-in takes the first reply; the score takes the
    // second.
    server.script(
        ScriptedServer::reply("checkIn", {{"token", "fresh-99"},
                                          {"echo", kToken},
                                          {"user", {{"email", "hidden"}, {"note", "to ann@mail.test"}}}}));
    server.script(ScriptedServer::reply("setScore", nullptr, "fresh-99 of ann@mail.test has expired"));
    logIn(R"({"email": "ann@mail.test"})");
    // The address does go to the server, so its absence from the logs below is not for want of
    // having one.
    EXPECT_EQ(lastArgs()["user_email"], "ann@mail.test");
    graph.setScore(1);
    finishTraffic(run);

    for (const std::string& log : {lines, events.log}) {
        // The harmless parts must still be there, or an empty log would pass the next check.
        EXPECT_THAT(log, AllOf(HasSubstr("note"), HasSubstr("has expired")));
        EXPECT_THAT(log, Not(ContainsRegex("tok-1234|fresh-99|hidden|mail\\.test")));
    }
    // Listeners get the error text in full; the blanking is for the logs.
    EXPECT_EQ(std::any_cast<Json>(events.last(E::ERROR).error), "fresh-99 of ann@mail.test has expired");
}

TEST_F(ZqFBMobileTest, WithEncryptionOnlyArgsAndDataAreEnciphered) {
    logIn();
    // Switched on after the login, so the check-in was still sent in plain text.
    mobile->encryption = true;
    server.script(writeJson({{"method", "ping"}, {"data", Encryption::encrypt("[7]")}}));
    // Plain data while encryption is on counts as an error, even if it would parse.
    server.script(ScriptedServer::reply("ping", {7}));
    graph.call("ping");
    graph.call("ping");
    finishTraffic(run);

    EXPECT_EQ(server.calls().back().method, "ping");
    // The method stays readable and the arguments alone are enciphered.
    EXPECT_EQ(Encryption::decrypt(server.calls().back().args), R"({"token":"tok-1234"})");
    EXPECT_THAT(events.take(), ElementsAre(E::GOT_CUSTOM_CALL, E::ERROR));
    EXPECT_EQ(events.last(E::GOT_CUSTOM_CALL).dataAs<Json>()["data"], Json({7}));
}

TEST(Encryption, AgreesWithOpenSsl) {
    // printf TEXT | openssl enc -des-ecb -provider legacy -provider default -K 533363723374216b -base64
    const TestRuntime run({.deployment = {{{"cipher_key", "S3cr3t!k"}}}});
    // Padding adds at least one byte, so a text of exactly 8 bytes grows to two blocks. The last
    // one is 17 bytes, as the euro sign takes three in UTF-8, and fills three blocks.
    const std::pair<const char*, const char*> cases[] = {
        {"", "tnra4MyzAEY="},
        {"12345678", "BlIQGydnnqm2etrgzLMARg=="},
        {"Hello, world! €", "Q1CU1KyQgwQHtnWDy4i6l0lvwbl1rqf2"},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(Encryption::encrypt(plain), cipher);
        EXPECT_EQ(Encryption::decrypt(cipher), plain);
    }
    // "AAAA" is good base64 but gives 3 bytes, less than one block.
    for (const char* broken : {"", "not base64!", "AAAA"})
        EXPECT_FALSE(Encryption::decrypt(broken)) << broken;
}

} // namespace
} // namespace brenlow
