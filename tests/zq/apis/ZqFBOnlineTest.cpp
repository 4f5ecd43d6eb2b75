/*
 * Runs the web back-end against a scripted page instead of a browser. Calls to the page's
 * functions are written down and answered from a table, and the test plays the page's later
 * replies through the callback that the back-end registered. The tests check which events each
 * reply raises, what is sent and logged, and what happens without a player or without a page.
 */
#include "zq/apis/facebookgraph/ZqFBOnline.h"
#include "harness/TestRuntime.h"
#include "platform/extensions/PageBridge.h"
#include "zq/apis/EventRecorder.h"
#include "zq/apis/facebookgraph/ZqFacebookGraph.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brenlow {
namespace {

using namespace testing;
using E = ZqFBEvent;

struct ScriptedPage final : PageBridge {
    Json call(const std::string& function, const Json& arguments) override {
        calls.push_back(function + writeJson(arguments));
        // A function without an entry in the table answers with JSON null.
        return results[function];
    }
    void addCallback(const std::string& name, const Owner&,
                     std::function<void(const std::string&)> handler) override {
        callbacks[name] = std::move(handler);
    }
    // Wraps the data as text inside the reply, as the page does. The back-end must have registered
    // its callback first, or at() throws.
    void respond(const std::string& method, const std::string& data) {
        callbacks.at("jsResponse")(writeJson({{"method", method}, {"data", data}}));
    }

    std::vector<std::string> calls;
    std::map<std::string, Json> results{{"fbremote.hello", true}};
    std::map<std::string, std::function<void(const std::string&)>> callbacks;
};

class ZqFBOnlineTest : public Test {
protected:
    // A test sets the page's results before this, since the greeting is already sent from here.
    void start() {
        graph.init(std::make_shared<ZqFBOnline>(Json{{"user_id", "me"},
                                                     {"user_name", "Ann"},
                                                     {"user_email", "ann@mail.test"},
                                                     {"user_friends", "a,b"}}));
        run.advanceFrames();
    }

    TestRuntime run;
    ScriptedPage& page =
        static_cast<ScriptedPage&>(runtime().install<PageBridge>(std::make_shared<ScriptedPage>()));
    ZqFacebookGraph& graph = ZqFacebookGraph::inst();
    EventRecorder events{graph};
};

TEST_F(ZqFBOnlineTest, ChecksInThePagesPlayerAndThenAsksWhoTheFriendsAre) {
    // One is a friend, one is not, and the 5 is no user at all and must be passed over.
    page.results["FBLocal.getUserInfo"] =
        parseJson(R"([{"id": "a", "name": "Al", "email": "al@mail.test"}, {"id": "c"}, 5])");
    start();
    page.respond("logIn", R"({"token": "tok-1234", "level": 2, "blank": ""})");

    // The arguments are JSON text within JSON, hence the escaped quotes. At check-in there is no
    // token yet, and the friends are looked up after it.
    EXPECT_THAT(
        page.calls,
        ElementsAre("fbremote.hello[]",
                    R"(fbremote.render[{"args":"{\"token\":null,\"user_id\":\"me\"}","method":"checkIn",)"
                    R"("timestamp":"1700000000000"}])",
                    R"(FBLocal.getUserInfo[["a","b"]])"));
    EXPECT_THAT(events.take(), ElementsAre(E::CHECKING_IN, E::LOGGING_IN, E::CHECKED_IN, E::GOT_USER_INFO,
                                           E::GOT_FRIENDS, E::LOGIN_COMPLETE));
    EXPECT_EQ(events.gotMyselfCount, 1);
    EXPECT_EQ(ZqFacebookGraph::userList().getUserByID("a", true)->name, "Al");
    // A user the page describes who is not among the friends is filed with the global ones.
    EXPECT_THAT(ZqFacebookGraph::userList().uids_global(), ElementsAre("c"));

    graph.setScore(3);
    EXPECT_THAT(page.calls.back(), HasSubstr("tok-1234"));
    // The token is left out of the logged reply, and likewise out of the logged score call below,
    // though that call did carry it.
    EXPECT_THAT(events.log, HasSubstr("recived logIn\n{ \nlevel:2 \n }"));
    EXPECT_THAT(events.log, HasSubstr(R"(send setScore( {"score":3.0,"type":"DESC"}))"));
    EXPECT_THAT(events.log, Not(ContainsRegex("tok-1234|mail\\.test")));
}

TEST_F(ZqFBOnlineTest, RepliesAreHandledByTheirMethod) {
    // A text instead of a list, so no user info arrives and GOT_USER_INFO is not raised.
    page.results["FBLocal.getUserInfo"] = "failed";
    start();
    // Both calls are answered under the method getScores. The later one decides which table the
    // reply fills, so the friends' scores are expected below.
    graph.getScores();
    graph.getFriendsScores();
    events.take();
    // A refused check-in still completes the login after its error. The logout has to be last,
    // because it clears the flag and the users checked after the loop.
    const std::tuple<const char*, const char*, std::vector<std::string_view>> replies[] = {
        {"checkIn", "false", {E::ERROR, E::GOT_FRIENDS, E::LOGIN_COMPLETE}},
        {"getScores", "", {E::GOT_FRIENDS_SCORES, E::GOT_FRIENDS_SCORES_RAW}},
        {"getFriends", "[]", {}},
        {"getUserInfo", R"({"id": "me"})", {E::GOT_MYSELF_RAW}},
        {"setScore", "{broken", {E::ERROR}},
        {"other", "1", {E::GOT_CUSTOM_CALL}},
        {"logOut", "", {E::LOGGED_OUT}},
    };
    for (const auto& [method, data, expected] : replies) {
        page.respond(method, data);
        EXPECT_THAT(events.take(), ElementsAreArray(expected)) << method;
    }
    EXPECT_FALSE(graph.isLoggedIn());
    EXPECT_THAT(ZqFacebookGraph::userList().uids(), IsEmpty());
}

TEST_F(ZqFBOnlineTest, NoReplyRenamesThePlayerOrAFriendOrHandsOverAnotherPlayersToken) {
    page.results["FBLocal.getUserInfo"] = "failed";
    start();
    events.take();
    // No table was asked for, so the scores count as global. Just the raw event is expected, for
    // the finished table waits for pictures and no traffic is run here. The refused login reports
    // its error and completes all the same.
    const std::tuple<const char*, const char*, std::vector<std::string_view>> replies[] = {
        {"getScores",
         R"({"user_score": {"id": "me", "rank": 3},
             "scores": [{"id": "me", "uid": "rival"}, {"id": "a", "uid": "rival"}, {"id": "c", "rank": 1}]})",
         {E::GOT_MYSELF_RAW, E::GOT_GLOBAL_SCORES_RAW}},
        {"getUserInfo", R"({"id": "me", "uid": "rival"})", {E::ERROR}},
        {"logIn", R"({"id": "rival", "token": "rivals"})", {E::ERROR, E::GOT_FRIENDS, E::LOGIN_COMPLETE}},
    };
    for (const auto& [method, data, expected] : replies) {
        page.respond(method, data);
        EXPECT_THAT(events.take(), ElementsAreArray(expected)) << method;
    }
    // The rows with two different ids are gone, including the player's own.
    EXPECT_THAT(events.uidsIn(E::GOT_GLOBAL_SCORES_RAW), ElementsAre("c"));
    const ZqFBUserList& users = ZqFacebookGraph::userList();
    EXPECT_EQ(users.myself()->uid, "me");
    EXPECT_EQ(users.myself()->rank, 3);
    EXPECT_EQ(users.getUserByID("a", true)->uid, "a");
    EXPECT_EQ(users.getUserByID("rival"), nullptr);

    graph.setScore(1);
    // The token offered along with the other player's id was not taken, so the next call still has
    // none.
    EXPECT_THAT(page.calls.back(), HasSubstr(R"(\"token\":null)"));
}

TEST_F(ZqFBOnlineTest, WithoutAPlayerOnlyTheGreetingAndTheInviteReachThePage) {
    page.results["fbremote.hello"] = false;
    graph.init();
    graph.login({"email"});
    graph.getScores();
    graph.inviteFriends({});

    // The invite goes to FB.ui and not through fbremote, so it works although the greeting was
    // turned down. Scores and login do not get as far as the page.
    EXPECT_THAT(page.calls,
                ElementsAre("fbremote.hello[]",
                            R"(FB.ui[{"message":"This is the message.","method":"apprequests"}])"));
    EXPECT_THAT(events.take(), ElementsAre(E::ERROR, E::ERROR, E::ERROR));
    EXPECT_THAT(events.log, HasSubstr("Couldn't reach fbremote services"));
}

// Uses the back-end without the facade and without installing a page bridge, with the recorder
// listening to the back-end itself.
TEST(ZqFBOnline, WithoutAPageEveryCallIsRefused) {
    const TestRuntime run;
    ZqFBOnline online(Json{{"user_id", "me"}});
    EventRecorder events(online);
    online.init();
    online.setScore(1);
    online.inviteFriends({});

    EXPECT_THAT(events.take(), ElementsAre(E::ERROR, E::ERROR));
}

} // namespace
} // namespace brenlow
