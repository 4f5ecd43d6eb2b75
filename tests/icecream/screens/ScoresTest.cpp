/*
 * Plays the scores panel against a real server that keeps its data on disk and against a scripted
 * one whose replies and failures each test sets. A Player is one launch of the game: it earns
 * results, opens the panel and reads back rows, popups and the spinner. A first visit checks in,
 * posts the score unless it is 0, and then fetches a table; methodsOf() shows that path as the
 * server heard it. Launches with the same data folder carry on the same game.
 */
#include "icecream/screens/MenusTest.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/scores/ScoreRow.h"
#include "icecream/screens/scores/ScoresScreen.h"
#include "icecream/services/NetData.h"
#include "platform/display/Image.h"
#include "services/ServicesServer.h"
#include "support/ScriptedServer.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow {
namespace {

using namespace testing;

/// One launch of the game by a player who looks at the scores.
class Player : public GameDriver {
public:
    explicit Player(const Deployment& deployment, const std::filesystem::path& home = {})
        : GameDriver({.runtime = {.deployment = deployment, .dataFolder = home}}) {
        reachMenus();
    }

    /// Closes a day with that EBIT.
    void earn(double ebit) {
        // The day is ended first, and revenue then makes up the difference: with costs of 10 the
        // EBIT is -10, so an EBIT of 5 takes a revenue of 15. Revenue is replaced and not added
        // to, so this comes out right only for a day that closed without revenue.
        model().endDay();
        model().primarySimulation()->revenue = ebit - model().calculateEBITAll(model().currentDay());
        model().startNewDay();
        settle();
    }

    /// Taps, and waits for whatever that sends to be answered.
    void press(std::string_view path) {
        constexpr int kFramesOfAFade = 12;
        tap(path);
        // One round would not do, because an answer can lead to a further call only after more
        // frames have run.
        for (int frame = 0; frame < kFramesOfAFade; ++frame) {
            finishTraffic(*this);
            advanceFrames();
        }
    }

    /// As the title screen does.
    void openWithCloseButton() {
        const auto panel = std::make_shared<ScoresScreen>(true);
        // The handler keeps a plain reference. A shared pointer held by the panel's own signal
        // would keep the panel alive after its removal.
        panel->signalExit.add(*this, [this, &panel = *panel] {
            ++exits;
            ZqScreenManager::inst().removeScreen(panel);
        });
        ZqScreenManager::inst().addScreen(panel, {.group = GameClocks::GROUP_TOP, .replace = false});
    }

    /// "1|Ann Lee|€2.50|picture", the own row last.
    static std::vector<std::string> rows() {
        std::vector<std::string> lines;
        for (const ScoreRow* row : all<ScoreRow>()) {
            std::vector<std::string> cells;
            for (const TextField* cell : all<TextField>(*row))
                cells.push_back(cell->text());
            lines.push_back(joinTexts(cells, "|") + (all<Image>(*row).empty() ? "" : "|picture"));
        }
        return lines;
    }
    static std::size_t popups() { return all<PopupScreen>().size(); }
    static bool isWaiting() {
        return std::ranges::any_of(all<Image>(),
                                   [](const Image* image) { return image->name() == "spinner"; });
    }

    int exits = 0;
};

std::vector<std::string> methodsOf(ScriptedServer& server) {
    std::vector<std::string> methods;
    for (const auto& call : server.calls())
        methods.push_back(call.method);
    return methods;
}

/// Serves the transfers until the server has heard that many calls, for a while at most.
void awaitCalls(ScriptedServer& server, std::size_t count) {
    // Counts calls heard and not calls answered, so it can also return while a reply is being held
    // back.
    for (int attempt = 0; attempt < 200 && server.calls().size() < count; ++attempt)
        HttpClient::inst().finishTransfers(50);
    ASSERT_EQ(server.calls().size(), count);
}

bool showsTitle(const std::string& title) {
    return std::ranges::any_of(GameDriver::all<TextField>(),
                               [&](const TextField* field) { return field->text() == title; });
}

TEST(Scores, TwoPlayersMeetOnTheRealServerAlsoAfterItRestarts) {
    // The folders outlive the inner block, at whose end the first server closes, so the second one
    // can open the same database.
    const TemporaryFolder serverHome, annsHome, bosHome;
    const ServicesOptions options{.database = serverHome.path() / "scores",
                                  .applicationFolder = buildFolder()};
    const auto named = [](const ServicesServer& server, const std::string& name) {
        Deployment deployment = server.deployment();
        deployment.texts["player_name"] = name;
        return deployment;
    };

    std::string annsId;
    {
        const ServicesServer server(options);
        {
            Player ann(named(server, "Ann Lee"), annsHome.path());
            ann.earn(12.349);
            ann.press(G::LBL_SCORES);
            // 12.349 is shown to the nearest cent. Ann is alone on the table, so she appears
            // twice: once in it and once in the own row.
            EXPECT_THAT(ann.rows(), ElementsAre("1|Ann Lee|€12.35|picture", "1|Ann Lee|€12.35|picture"));

            // Her id reaches a friend by the invitation.
            ann.press("invite");
            const std::string& mail = ann.openedAddresses.at(0);
            // The id is the last word of the invitation: 16 characters after the last encoded
            // space, whose own three characters are skipped.
            annsId = mail.substr(mail.rfind("%20") + 3, 16);
        }
        Player bo(named(server, "Bo Yu"), bosHome.path());
        bo.earn(-3.505);
        bo.press(G::LBL_SCORES);
        EXPECT_THAT(bo.rows(), ElementsAre("1|Ann Lee|€12.35|picture", "2|Bo Yu|€-3.51|picture",
                                           "2|Bo Yu|€-3.51|picture"));
        // Bo has no friends yet, so the friends' table holds only his own row, ranked first.
        bo.press("next");
        EXPECT_THAT(bo.rows(), ElementsAre("1|Bo Yu|€-3.51|picture", "1|Bo Yu|€-3.51|picture"));
    }

    const ServicesServer server(options);
    Deployment withFriend = named(server, "Bo Yu");
    withFriend.friends = {annsId};
    Player bo(withFriend, bosHome.path());
    // The score adds up across launches: -3.505 + 50.01 = 46.505, shown as 46.51.
    bo.earn(50.01);
    bo.press(G::LBL_SCORES);
    bo.press("previous");
    EXPECT_THAT(bo.rows(),
                ElementsAre("1|Bo Yu|€46.51|picture", "2|Ann Lee|€12.35|picture", "1|Bo Yu|€46.51|picture"));
    EXPECT_THAT(bo.all<TextField>(), Contains(Pointee(Property(&TextField::text, "Friends Scores"))));
    EXPECT_FALSE(bo.isWaiting());
}

TEST(Scores, AnyTableEndsInAtMostTenTidyRows) {
    ScriptedServer server;
    // Entries without a rank and entries that are no objects are dropped. Numbers may come as
    // text, as "9.5" does. A name that is a list counts as empty, a score that is an object as 0,
    // and a line break in a name becomes a space.
    Json table = parseJson(R"([
        {"id": "unranked", "first_name": "No"}, 7, null, [],
        {"id": "bad picture", "first_name": "Two\nLines", "last_name": "さくら", "rank": "1", "score": "9.5"},
        {"id": 2, "first_name": ["x"], "last_name": 5, "rank": 2, "score": {}},
        {"id": 3, "rank": 1e300, "score": -1e300}])");
    for (int id = 4; id <= 30; ++id)
        table.push_back({{"id", id}, {"first_name", std::string(2000, 'W')}, {"rank", id}});
    server.script(ScriptedServer::reply("checkIn", true));
    server.script(ScriptedServer::reply("getScores", {{"scores", table}, {"user_score", "junk"}}));
    Player player(server.deployment());
    player.press(G::LBL_SCORES);

    EXPECT_THAT(methodsOf(server), ElementsAre("checkIn", "getScores")) << "a score of 0 is not posted";
    const auto rows = player.rows();
    // Ten rows of the table and the own row, which falls back to rank 0 and a score of 0 because
    // user_score is unusable.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], "1|Two Lines さくら|€9.50");
    EXPECT_EQ(rows[1], "2| 5|€0.00|picture");
    EXPECT_THAT(rows[9], StartsWith("10|WWW"));
    EXPECT_EQ(rows[10], "0|Ann Lee|€0.00|picture");
    for (const TextField* field : player.all<TextField>())
        EXPECT_FALSE(field->overflows()) << field->text().substr(0, 40);
}

TEST(Scores, WithASlowServerOnlyTheTableOfTheViewShownIsLaidOut) {
    ScriptedServer server;
    // One rival under three names, so that no table waits for a picture.
    const auto tableOf = [](const char* name) {
        return ScriptedServer::reply("getScores",
                                     {{"scores", {{{"id", "rival"}, {"first_name", name}, {"rank", 1}}}}});
    };
    server.script(ScriptedServer::reply("checkIn", true));
    server.script(tableOf("Gus"));
    Player player(server.deployment());
    player.press(G::LBL_SCORES);
    ASSERT_THAT(player.rows(), ElementsAre(StartsWith("1|Gus "), _));

    // Friends, then everybody again, before either has been answered.
    server.script(tableOf("Fay"));
    server.scriptHeld(tableOf("Gil"));
    // Taps and not presses, so that the second change of view comes before the first is answered.
    // With the check-in and the first table that makes four calls, the last of them held back.
    player.tap("next");
    player.tap("next");
    awaitCalls(server, 4);
    EXPECT_THAT(player.rows(), IsEmpty()) << "the friends' table came after its view had gone";
    EXPECT_TRUE(player.isWaiting());

    server.release();
    finishTraffic(player);
    EXPECT_THAT(player.rows(), ElementsAre(StartsWith("1|Gil "), _));
    EXPECT_TRUE(showsTitle("Global Scores"));
    EXPECT_FALSE(player.isWaiting());
}

TEST(Scores, AReplyToAnotherCallIsAnErrorRatherThanThatCall) {
    ScriptedServer server;
    // Enough to show an endless round, few enough to end one.
    int replies = 0;
    // The first 39 replies claim to answer checkIn. That suits the first call, but for setScore it
    // must count as a failure. Taken as a check-in it would make the game post again, and hear
    // checkIn again, round after round.
    server.answerBy([&](const ScriptedServer::Call& call) {
        return ScriptedServer::reply(++replies < 40 ? "checkIn" : call.method, true);
    });
    Player player(server.deployment());
    player.earn(5);
    player.press(G::LBL_SCORES);

    EXPECT_THAT(methodsOf(server), ElementsAre("checkIn", "setScore"));
    EXPECT_EQ(player.popups(), 1u);
}

TEST(Scores, ACheckInRedirectedToAnotherHostGoesNoFurtherAndShowsThePopup) {
    ScriptedServer server, other;
    // A redirect within the server is followed, so the check-in is heard twice before the table is
    // asked for. One to another host ends the traffic at the first call, whichever of the three
    // statuses it has.
    const struct {
        int status;
        std::string location;
        std::vector<std::string> methods;
    } cases[] = {
        {307, other.address("/script"), {"checkIn"}},
        {308, other.address("/script"), {"checkIn"}},
        {302, other.address("/script"), {"checkIn"}},
        {307, "/moved", {"checkIn", "checkIn", "getScores"}},
    };
    for (const auto& [status, location, methods] : cases) {
        SCOPED_TRACE(concat(status, " ", location));
        // The cases share one server, which keeps its calls, so those of this case begin here.
        const std::size_t before = server.calls().size();
        server.scriptRedirect(status, location);
        Player player(server.deployment());
        player.press(G::LBL_SCORES);

        std::vector<std::string> heard = methodsOf(server);
        heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(heard, methods);
        EXPECT_EQ(player.popups(), methods.size() == 1 ? 1u : 0u);
        EXPECT_THAT(other.requests(), IsEmpty());
    }
    EXPECT_THAT(server.requests(),
                Contains(AllOf(StartsWith("POST /moved method=checkIn"), HasSubstr("token"))));
}

TEST(Scores, ConfirmAfterARefusedTokenLogsInAgain) {
    ScriptedServer server;
    // Read and set by the server's answers and cleared by the test, hence atomic.
    std::atomic<bool> knowsToken = true;
    server.answerBy([&](const ScriptedServer::Call& call) {
        knowsToken = knowsToken || call.method == "checkIn";
        if (call.method == "setScore" && !knowsToken)
            return ScriptedServer::reply("setScore", nullptr, "Nobody has checked in with this token.");
        return ScriptedServer::reply(call.method, true);
    });
    Player player(server.deployment());
    player.earn(5);
    player.press(G::LBL_SCORES);
    player.press(G::LBL_NEWS);

    // The server forgets the token while the game still counts itself as checked in. Coming back
    // to the panel therefore posts without a new check-in and is refused.
    knowsToken = false;
    player.press(G::LBL_SCORES);
    ASSERT_EQ(player.popups(), 1u);
    player.press("CONFIRM");
    EXPECT_EQ(player.popups(), 0u);
    EXPECT_FALSE(player.isWaiting());
    EXPECT_THAT(methodsOf(server), ElementsAre("checkIn", "setScore", "getScores", "setScore", "checkIn",
                                               "setScore", "getScores"));
}

TEST(Scores, FailuresAfterTheCheckInShareOnePopupWhoseConfirmPostsAgain) {
    ScriptedServer server;
    Player player(server.deployment());
    player.earn(5);
    player.press(G::LBL_SCORES);
    player.press(G::LBL_NEWS);
    player.press(G::LBL_SCORES);

    // One call fails by its status, the other by a reply that is not complete JSON. The first
    // change of view is only tapped, so no popup is closed between the two failures.
    server.script("", 500);
    server.script("{");
    player.tap("next");
    player.press("next");
    ASSERT_EQ(player.popups(), 1u);

    player.press("CONFIRM");
    EXPECT_EQ(player.popups(), 0u);
    EXPECT_FALSE(player.isWaiting());
    // Two visits, the second without a check-in, then the two failed tables, then a full round
    // after CONFIRM.
    EXPECT_THAT(methodsOf(server), ElementsAre("checkIn", "setScore", "getScores", "setScore", "getScores",
                                               "getScores", "getScores", "checkIn", "setScore", "getScores"));
}

TEST(Scores, WithoutAServerThatAnswersThePopupComesBackUntilThePlayerLeaves) {
    ScriptedServer server;
    for (const std::string& address :
         {std::string(), std::string("http://127.0.0.1:1/"), server.address("/silence")}) {
        SCOPED_TRACE(address);
        Player player({{{"leaderboard_url", address}}});
        const auto popupAppears = [&] {
            // Gives the last popup time to go, so that the one counted next is new. The wait of up
            // to 11 seconds has to outlast the request at the silent address.
            player.advance(400);
            return player.advanceUntil([&] { return player.popups() == 1; }, 11'000);
        };
        player.openWithCloseButton();
        ASSERT_TRUE(popupAppears());
        player.tap("CONFIRM");
        ASSERT_TRUE(popupAppears());
        EXPECT_EQ(player.exits, 0);

        player.tap("CLOSE");
        player.settle();
        EXPECT_EQ(player.exits, 1);
        EXPECT_EQ(player.popups(), 0u);
    }
}

TEST(Scores, TheTitleVariantShieldsTheStageAndMayCloseWhileItWaits) {
    ScriptedServer server;
    Player player({{{"leaderboard_url", server.address("/silence")}}});
    player.openWithCloseButton();
    player.settle();
    // The panel keeps this tap from the menu button beneath; otherwise a second scores panel would
    // open.
    player.tap(G::LBL_SCORES);
    player.settle();
    EXPECT_EQ(player.all<ScoresScreen>().size(), 1u);
    EXPECT_TRUE(player.isWaiting());

    // Two taps may close the panel only once. The exit is not immediate: after 250 ms it has not
    // been signalled yet.
    player.tap("close", 2);
    player.advance(250);
    EXPECT_EQ(player.exits, 0);
    player.advance(11'000);
    EXPECT_EQ(player.exits, 1);
    EXPECT_EQ(player.popups(), 0u) << "the request failed after the panel had gone";
}

TEST(NetData, HearsOneTableForTheRequestsOfAKindMadeBeforeIt) {
    ScriptedServer server;
    Player player(server.deployment());
    NetData& net = NetData::inst();
    int tables = 0;
    net.signalScoresRecieved.add(player, [&](ScoreTable, const ZqFBUsers&) { ++tables; });
    // The requests are made without waiting for the check-in. The two for the global table bring
    // the listener one table between them and the friends' request brings another, so 2 and not 3.
    net.connect();
    net.getGlobalScores();
    net.getGlobalScores();
    net.getFriendScores();
    finishTraffic(player);

    EXPECT_TRUE(net.isCheckedIn());
    EXPECT_EQ(tables, 2);
}

} // namespace
} // namespace brenlow
