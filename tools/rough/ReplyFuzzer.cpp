/*
 * Runs the game against a leaderboard whose replies are damaged on their way out. GarblingServer
 * asks the real script, then usually spoils the answer; the round points the game's leaderboard
 * address at it and keeps tapping through the scores panel. After each tap the frames advance with
 * every transfer finished. In the end there must be a way on and no reported error.
 */
#include "rough/ReplyFuzzer.h"

#include "icecream/screens/scores/ScoreRow.h"
#include "platform/net/HttpClient.h"
#include "rough/Mutator.h"
#include "rough/WayOn.h"
#include "services/HttpServer.h"
#include "services/LeaderboardScript.h"
#include "services/ServicesServer.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

constexpr int kTapsPerRound = 200;
constexpr int kRivals = 12;
/// One reply in this many is left whole, so that the chain of calls goes on.
constexpr std::size_t kWholeRarity = 5;
constexpr int kFramesBetweenTaps = 12;

/// The real leaderboard behind a bad line.
class GarblingServer {
public:
    // Fills the leaderboard by calling the script directly, so these answers are not damaged. Each
    // rival checks in before posting, and rival 7 scores 7.
    GarblingServer(const std::filesystem::path& database, std::uint64_t seed)
        : _script(database), _dice(seed) {
        for (int rival = 1; rival <= kRivals; ++rival) {
            const std::string id = std::to_string(rival);
            const Json player{{"user_id", id}, {"token", id}, {"user_name", "Rival " + id}, {"score", rival}};
            _script.answer("checkIn", writeJson(player));
            _script.answer("setScore", writeJson(player));
        }
        // A single worker handles one request at a time, so the script and the dice need no lock.
        _http.new_task_queue = [] { return new httplib::ThreadPool(1); };
        _http.Post("/", std::bind_front(&GarblingServer::answer, this));
        // Port 0 lets the system choose a free one, so the address is known only after this.
        _http.start("127.0.0.1", 0);
    }

    std::string address() const { return _http.address() + "/"; }
    long damagedReplies() const { return _damagedReplies; }

private:
    // The script does its work first, so a posted score is kept even when the reply about it is
    // spoiled.
    void answer(const httplib::Request& request, httplib::Response& response) {
        response.body = _script.answer(request.get_param_value("method"), request.get_param_value("args"));
        if (_dice.oneIn(kWholeRarity))
            return;
        response.body = damageJson(response.body, _dice);
        ++_damagedReplies;
    }

    LeaderboardScript _script;
    Dice _dice;
    // Atomic, because the server's thread counts while the round's thread reads.
    std::atomic<long> _damagedReplies = 0;
    // Declared last and so destroyed first, before the script and the dice that its handler uses.
    HttpServer _http;
};

// A popup is answered before anything else, seven times in eight by trying again. One tap in
// sixteen leaves for the news, after which the next finds no scores panel and opens it afresh.
const char* nextTap(Dice& dice) {
    if (GameDriver::has("PopupScreen"))
        return dice.oneIn(8) ? "PopupScreen/CLOSE" : "PopupScreen/CONFIRM";
    if (!GameDriver::has("ScoresScreen"))
        return G::LBL_SCORES;
    return dice.oneIn(16) ? G::LBL_NEWS : "ScoresScreen/next";
}

} // namespace

void ReplyFuzzer::round(std::uint64_t seed) {
    const TemporaryFolder serverHome;
    const ServicesServer portraits(
        {.database = serverHome.path() / "unused", .applicationFolder = buildFolder()});
    const GarblingServer leaderboard(serverHome.path() / "scores", seed);
    Deployment deployment = portraits.deployment();
    // Only this address is replaced; the rest of the deployment still leads to the undamaged
    // server.
    deployment.texts["leaderboard_url"] = leaderboard.address();

    GameDriver game({.runtime = {.seed = seed, .deployment = deployment}});
    game.reachMenus();
    // A day's rent makes a score to post.
    game.model().endDay();
    game.model().startNewDay();
    game.settle();

    // The server's dice start from the seed itself, so the inverted one gives the taps a sequence
    // of their own.
    Dice dice(~seed);
    for (int tap = 0; tap < kTapsPerRound; ++tap) {
        game.tap(nextTap(dice));
        for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
            // The game's clock is moved by hand and would not wait for a real socket, so replies
            // are brought in before each frame.
            require(HttpClient::inst().finishTransfers(), "A transfer never ended.");
            game.advanceFrames();
        }
        composeFrame();
        tally["rows shown"] += std::ssize(game.all<ScoreRow>());
        tally["offers to retry"] += game.has("PopupScreen") ? 1 : 0;
    }
    findWayOn(game);
    requireNoErrors(game);
    tally["damaged replies"] += leaderboard.damagedReplies();
}

} // namespace brenlow
