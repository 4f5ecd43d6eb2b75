/*
 * Drives the title screen through its Play button, sponsor banners, links, ticker, traffic and
 * scores, and adds short checks of LanguageSelect and the debug screen. Sponsor runs a local web
 * server whose addresses go into the game's deployment through options(), so downloads take their
 * real path with answers chosen by the test. reachLoadedTitle waits for those downloads and for
 * the banners' slide before anything is measured. Servers, and counters that callbacks write to,
 * are declared before the GameDriver, so that they are still there while it shuts down.
 */
#include "harness/GameDriver.h"
#include "icecream/model/GameClocks.h"
#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/title/DebugScreen.h"
#include "icecream/screens/title/LanguageSelect.h"
#include "icecream/screens/title/Ticker.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "rough/RealSaves.h"
#include "support/ScriptedServer.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

#include <gmock/gmock.h>

#include <fstream>

namespace brenlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads raw bytes, white space included. A file that cannot be opened gives an empty string and no
// error, so a wrong path shows up later as a picture that fails to load.
std::string builtFile(const std::string& path) {
    std::ifstream file(buildFolder() / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A sponsor's server with a good banner, a ticker line, and every kind of bad answer.
class Sponsor {
public:
    Sponsor() {
        const std::string banner = builtFile("assets/pictures/1x/banner_a.png");
        // Three workers match the three addresses in options() that point to this server, so one
        // slow answer need not hold up the others. The server takes ownership of the pool.
        _http.new_task_queue = [] { return new httplib::ThreadPool(3); };
        serve("/banner", banner);
        serve("/line", "Two scoops for one\r\nSecond line");
        // The body is the good banner, so the status alone makes this answer bad.
        serve("/missing", banner, 404);
        serve("/page", "<html>Please log in</html>");
        serve("/torn", banner.substr(0, 60));
        // A whole picture followed by 3 << 20 = 3,145,728 spaces, so what is wrong with it is its
        // length.
        serve("/padded", banner + std::string(3 << 20, ' '));
        serve("/endless", std::string(100'000, 'a'));
        // A proper picture too, but one made for the splash screen at 2x and not for a banner.
        serve("/vast", builtFile("assets/textures/ui/2x/splash_screen.png"));
        // Port 0 lets the system pick a free one, so options() has to ask the server for its
        // address. The answers are registered first, before any request can come in.
        _http.start("127.0.0.1", 0);
    }

    /// The paths are those of the right banner and of the ticker.
    GameOptions options(const std::string& banner = "/banner", const std::string& ticker = "/line") const {
        // Banner A is good whatever the arguments; `banner` changes just B. That is how a test
        // gets one good and one bad banner.
        return {.runtime = {.deployment = {{{"url_banner_a", _http.address() + "/banner"},
                                            {"url_banner_b", _http.address() + banner},
                                            {"url_ticker", _http.address() + ticker},
                                            {"url_banner_click_a", "https://sponsor.test/a"},
                                            {"url_banner_click_b", "https://sponsor.test/b"},
                                            {"url_how", "https://sponsor.test/how"},
                                            {"url_trailer", "https://sponsor.test/trailer"},
                                            {"url_info", "https://sponsor.test/info"}}}}};
    }

private:
    void serve(const std::string& path, const std::string& body, int status = 200) {
        // Body and status are captured by value, because the handler runs on a worker thread after
        // serve() has returned.
        _http.Get(path, [body, status](const httplib::Request&, httplib::Response& response) {
            response.body = body;
            response.status = status;
        });
    }

    HttpServer _http;
};

void reachLoadedTitle(GameDriver& game) {
    game.waitFor("FrontPageScreen");
    finishTraffic(game);
    // Time passes after the downloads end, since the banners still have to slide to their places.
    game.advance(1600);
}

std::string playCaption() {
    return GameDriver::all<TextField>(GameDriver::find<Sprite>("PLAY")).at(0)->text();
}

bool areBannersOffStage() {
    // Compares with 480, so it holds for a stage of that width and not for a wider one.
    return GameDriver::find("left_banner").stageBounds().right() < 0 &&
           GameDriver::find("right_banner").x() > 480;
}

/// Saves a game with 777 in the till and quits to the title.
void quitRichGame(GameDriver& game) {
    game.reachMenus();
    game.open(G::LBL_OPTIONS);
    // giveBalance adds to what is there, so the difference is passed: with 500 in the till, 277
    // brings it to 777.
    game.model().giveBalance(777 - game.model().balance());
    game.tap("quit");
    game.reachTitle();
}

TEST(Title, PlayContinuesAnUnfinishedGame) {
    GameDriver game;
    quitRichGame(game);
    EXPECT_EQ(playCaption(), "Play");
    game.reachMenus();
    EXPECT_EQ(game.model().balance(), 777);
}

TEST(Title, PlayAgainStartsAfreshAndASecondTapLeavesTheNewGameAlone) {
    const TemporaryFolder home;
    // The save has to be in the folder before the driver is built on it.
    RealSaves::install(home, RealSaves().completed);
    GameDriver game({.runtime = {.dataFolder = home.path()}});
    game.reachTitle();
    EXPECT_EQ(playCaption(), "Play Again");

    game.tap("PLAY");
    // The completed season is gone, and the new one's first morning saved in its place.
    const Json* saved = runtime().store(Model::storeName()).get("save");
    // Stops the test here if there is no save, as the checks below dereference the pointer.
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->at("isComplete"), false);
    EXPECT_EQ(saved->at("currentDay"), 0);
    EXPECT_FALSE(game.model().isComplete);
    EXPECT_EQ(game.model().currentDay(), 0);

    // A sum that a new game would not start with: if the second tap began another game, the check
    // for 555 at the end would fail.
    game.model().giveBalance(555 - game.model().balance());
    // The cross-fade's veil catches touches too, so ask the screen itself.
    EXPECT_EQ(game.find("FrontPageScreen").hitTest(game.centreOf("PLAY")), nullptr);
    game.tap("PLAY");
    game.waitFor("NewsScreen");
    EXPECT_EQ(game.model().balance(), 555);
    EXPECT_FALSE(game.has("FrontPageScreen"));
}

TEST(Title, AnUnreadableSaveOffersPlay) {
    GameDriver game;
    // The season is marked complete, which alone would offer "Play Again", but the balance is text
    // where a number belongs. The caption "Play" shows that no part of such a save counts.
    runtime().store(Model::storeName()).set("save", {{"isComplete", true}, {"balance", "lots"}});
    game.reachTitle();
    EXPECT_EQ(playCaption(), "Play");
    game.reachMenus();
    EXPECT_EQ(game.model().currentDay(), 0);
}

TEST(Title, BannersSlideInClearOfTheLogoAndEveryLinkOpensItsPage) {
    const Sponsor sponsor;
    GameDriver game(sponsor.options());
    reachLoadedTitle(game);
    EXPECT_EQ(game.find("left_banner").x(), 10);
    // Ten units from the right edge of a 480-wide stage, as the left banner stands ten from the
    // left edge.
    EXPECT_EQ(game.find("right_banner").stageBounds().right(), 470);
    EXPECT_NEAR(game.find("logo").stageBounds().x, game.find("left_banner").stageBounds().right(), 4);
    for (const auto& [name, x] : {std::pair{"HOW", 90}, {"TRAILER", 190}, {"INFO", 290}, {"SCORE", 390}})
        EXPECT_EQ(game.find(name).x(), x);

    for (const char* link : {"left_banner", "right_banner", "HOW", "TRAILER", "INFO"})
        game.tap(link);
    // The order of the addresses is the order of the taps, so banners with swapped links would
    // fail.
    EXPECT_THAT(game.openedAddresses,
                ElementsAre("https://sponsor.test/a", "https://sponsor.test/b", "https://sponsor.test/how",
                            "https://sponsor.test/trailer", "https://sponsor.test/info"));
}

TEST(Title, EachButtonSitsOnItsOwnTubAndTheLampStaysClearOfPlay) {
    // Stages from 480 to 960 wide.
    for (const ScreenSize screen : {ScreenSize{480, 320}, ScreenSize{1136, 640}, ScreenSize{2532, 1170},
                                    ScreenSize{2560, 1080}, ScreenSize{2880, 960}}) {
        GameDriver game({.screen = screen});
        game.reachTitle();
        const auto width = concat(screen.width, "x", screen.height);
        const ArtKit art(G::ATLAS_SPLASH);
        // Gives the boxes, in stage coordinates, of the painted part of each image with that
        // picture, by mapping two opposite corners of the texture's content. Whole image bounds
        // could take in empty margins and make the overlap checks too strict.
        const auto painted = [&](std::string_view picture) {
            std::vector<Rect> found;
            for (const Image* image : GameDriver::all<Image>())
                if (image->texture() == art.texture(picture)) {
                    const Rect& paint = image->texture().content();
                    const Point from = image->localToGlobal({paint.x, paint.y});
                    const Point to = image->localToGlobal({paint.right(), paint.bottom()});
                    found.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
                }
            // From left to right, so that the tub at index i belongs to the button at index i.
            std::ranges::sort(found, {}, &Rect::x);
            return found;
        };

        const std::vector<Rect> tubs = painted("icecream_container");
        ASSERT_EQ(tubs.size(), 4U) << width;
        const char* const buttons[] = {"HOW", "TRAILER", "INFO", "SCORE"};
        for (std::size_t i = 0; i < tubs.size(); ++i) {
            const Rect button = game.find(buttons[i]).stageBounds();
            // The tubs' shadows fall to the right.
            EXPECT_NEAR(button.center().x, tubs[i].center().x, 2.5) << buttons[i] << " at " << width;
            EXPECT_TRUE(button.intersects(tubs[i])) << buttons[i] << " at " << width;
        }
        const Rect play = game.find("PLAY").stageBounds();
        const std::vector<Rect> lamp = painted("light");
        ASSERT_EQ(lamp.size(), 1U) << width;
        EXPECT_FALSE(lamp.front().intersects(play)) << width;
    }
}

TEST(Title, OneBadBannerHidesBothAndABadTickerShowsNothing) {
    const Sponsor sponsor;
    // The first of each pair is banner B's path, the second the ticker's. "/banner" hands the
    // ticker a picture instead of text, and the server has no answer for "/nowhere".
    for (const auto& [banner, ticker] : {std::pair{"/missing", "/missing"},
                                         {"/page", "/page"},
                                         {"/torn", "/banner"},
                                         {"/padded", "/endless"},
                                         {"/vast", "/nowhere"}}) {
        SCOPED_TRACE(banner);
        int complaints = 0;
        GameDriver game(sponsor.options(banner, ticker));
        console().signalTrace.add(
            game, [&](const std::string& line) { complaints += line == "No Banners to load."; });
        reachLoadedTitle(game);
        EXPECT_TRUE(areBannersOffStage());
        EXPECT_EQ(game.find("logo").scaleX(), 1);
        EXPECT_THAT(game.all<Ticker>(), IsEmpty());
        // One complaint for the pair, and below no entry among the errors: a sponsor's bad answer
        // is not a fault of the game.
        EXPECT_EQ(complaints, 1);
        EXPECT_THAT(game.errors, IsEmpty());
    }
}

TEST(Title, ASilentServerHoldsNothingUpAndItsDownloadsEndWithTheScreen) {
    ScriptedServer server;
    const std::string silence = server.address("/silence");
    GameDriver game({.runtime = {.deployment = {{{"url_banner_a", silence}, {"url_ticker", silence}}}}});
    game.reachTitle();
    // Proves that the downloads are still open with the title already up. Without it, the check
    // after leaving would also pass if none had been started.
    EXPECT_TRUE(HttpClient::inst().hasPendingTransfers());
    game.reachMenus();
    EXPECT_FALSE(HttpClient::inst().hasPendingTransfers());
}

TEST(Title, TheTickerCrossesByFramesEvenInAPauseAndComesRoundAgain) {
    const Sponsor sponsor;
    GameDriver game(sponsor.options());
    reachLoadedTitle(game);
    TextField& line = *game.all<TextField>(*game.all<Ticker>().at(0)).at(0);
    EXPECT_EQ(line.text(), "Two scoops for one");

    GameClocks::isPaused = true;
    // The line's width cut to a whole number, plus a gap of 30, is how far left it travels before
    // it comes round.
    const int loopWidth = static_cast<int>(line.textBounds().width) + 30;
    // One unit short of the end. With a loop of 150 the line starts at -149, reaches -150 after
    // two frames, and the next frame puts it at 480, the stage's right edge.
    line.setX(1 - loopWidth);
    game.advanceFrames(2);
    EXPECT_EQ(line.x(), -loopWidth);
    game.advanceFrames();
    EXPECT_EQ(line.x(), 480);
}

TEST(Title, ATickerLineIsOneBoundedLineOfPlainText) {
    // One byte short of the limit, so that the cases below can fill it exactly or overrun it.
    const std::string almostFull(Ticker::kLongestLine - 1, 'a');
    // Leading marks and blank lines are passed over, and the first line with text is trimmed. Of
    // "bcd" one byte fits; the euro sign takes three in UTF-8, so it is dropped whole and not cut.
    // A control character or bytes that are not UTF-8 empty the whole line.
    const std::pair<std::string, std::string> cases[] = {
        {"\uFEFF\n  Caffè · 2 €\nmore", "Caffè · 2 €"},
        {almostFull + "bcd", almostFull + "b"},
        {almostFull + "€", almostFull},
        {" \n", ""},
        {"bell\a", ""},
        {"\xFF\xD8\xFF", ""},
    };
    for (const auto& [download, line] : cases)
        EXPECT_EQ(Ticker::lineOf(download), line);
}

TEST(Title, TrafficThatHasLeftTheStageStartsAgainOnTheOtherSide) {
    GameDriver game;
    game.reachTitle();
    // The green car is put past the left edge, and the other two past the right edge below.
    game.find("green-car").setX(-10 - game.find("green-car").width());
    for (const char* name : {"red-car", "vespa"})
        game.find(name).setX(470 + game.find(name).width());
    // Scripted before the frame that draws the numbers, which makes the places of return exact.
    game.random.script({0.5, 0.25});
    game.advanceFrames();
    EXPECT_EQ(game.find("green-car").x(), 500);
    EXPECT_EQ(game.find("red-car").x(), -310);
    EXPECT_EQ(game.find("vespa").x(), -85);
}

TEST(Title, TheScoresCoverTheTitleUntilTheyAreClosed) {
    ScriptedServer server;
    GameDriver game({.runtime = {.deployment = server.deployment()}});
    game.reachTitle();
    constexpr int kOtherFinger = 1;
    // This finger goes down on PLAY before the scores open and comes up once they have been asked
    // for. Neither its release nor the later tap on the covered button may start the game.
    mainStage().beginTouch(kOtherFinger, game.centreOf("PLAY"));
    game.tap("SCORE");
    mainStage().endTouch(kOtherFinger, game.centreOf("PLAY"));
    finishTraffic(game);
    game.settle();
    game.tap("PLAY");
    game.tap("ScoresScreen/close");
    game.settle();
    EXPECT_FALSE(game.has("ScoresScreen"));
    EXPECT_FALSE(game.has("TopBarScreen"));

    game.reachMenus();
    EXPECT_FALSE(game.has("FrontPageScreen"));
}

TEST(LanguageSelect, AChoiceSetsTheCopyOfLaterScreens) {
    int exits = 0;
    GameDriver game;
    game.reachTitle();
    const auto chooser = std::make_shared<LanguageSelect>();
    chooser->signalExit.add(game, [&] { ++exits; });
    ZqScreenManager::inst().addScreen(chooser, {.group = GameClocks::GROUP_TOP});

    // position() is relative to the button's parent, so using it as a point on the stage relies on
    // that parent standing at the origin.
    game.tapAt(chooser->italian->position());
    EXPECT_EQ(game.model().xmlCopy(), game.model().xmlCopy_IT());
    game.tapAt(chooser->english->position());
    EXPECT_EQ(game.model().xmlCopy(), game.model().xmlCopy_EN());
    // Each choice signals once, and the second comes from the same chooser after the first has
    // already signalled.
    EXPECT_EQ(exits, 2);
}

TEST(DebugScreen, CollectsLinesOutOfSight) {
    GameDriver game;
    game.reachTitle();
    // Reaching the title may have logged lines of its own, which would spoil the exact comparison.
    G::debugScreen->clear();
    G::debugScreen->log("one");
    G::debugScreen->log("two");
    EXPECT_EQ(G::debugScreen->txt->text(), "one\ntwo\n");
    EXPECT_EQ(G::debugScreen->stage(), nullptr);
}

} // namespace
} // namespace brenlow
