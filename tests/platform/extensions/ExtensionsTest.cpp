#include "harness/TestRuntime.h"
#include "platform/extensions/Analytics.h"
#include "platform/extensions/SocialExtension.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brenlow {
namespace {

namespace fs = std::filesystem;

/// One launch in which the local player has tried to log in.
struct Launch {
    explicit Launch(const fs::path& dataFolder)
        : run({.deployment = {{{"leaderboard_url", "http://127.0.0.1:1/"}, {"player_name", "Ann"}}},
               .dataFolder = dataFolder}) {
        social.signalEvent.add(run, [this](const SocialEvent& event) { last = event; });
        social.authenticate("basic_info");
        run.advanceFrames();
    }

    std::pair<std::string, std::string> idAndToken() {
        social.requestProfile();
        run.advanceFrames();
        return {last.users.at(0).id, social.accessToken()};
    }

    TestRuntime run;
    SocialExtension& social = *SocialExtension::onThisDevice();
    SocialEvent last;
};

TEST(LocalSocialExtension, MakesThePlayerOnceAndKeepsThemPrivate) {
    const TemporaryFolder home, otherHome;
    const auto first = Launch(home.path()).idAndToken();
    EXPECT_EQ(Launch(home.path()).idAndToken(), first);
    EXPECT_EQ(fs::status(home.path() / "player.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The same seed, yet somebody else.
    const auto other = Launch(otherHome.path()).idAndToken();
    EXPECT_NE(other.first, first.first);
    EXPECT_NE(other.second, first.second);
}

TEST(LocalSocialExtension, FailsTheLoginOfAPlayerWhoCannotBeKept) {
    const TemporaryFolder home;
    Launch launch(home.write("a file", "") / "below");
    EXPECT_EQ(launch.last.type, SocialEvent::LOGIN_FAILED);

    launch.social.authenticate("basic_info");
    EXPECT_FALSE(launch.social.isLoginOpen());
}

TEST(LocalSocialExtension, InvitesByAMailDraftThatItsTextsCannotBreak) {
    const TemporaryFolder home;
    Launch launch(home.path());
    const std::string id = launch.idAndToken().first;
    launch.social.showRequestDialog("1+1 €", "Hi&bcc=x", "");

    EXPECT_THAT(launch.run.openedAddresses,
                testing::ElementsAre("mailto:?subject=Hi%26bcc%3Dx&body=1%2B1%20%E2%82%AC%0D%0A%0D%0A"
                                     "Ann%20%28player%20id%20" +
                                     id + "%29"));
}

TEST(Analytics, AppendsALineForEachNoticeAlsoAfterTheSessionButNeverTheKey) {
    const TestRuntime run;
    Analytics::inst().startSession("KEY4ANALYTICS0000001");
    Analytics::inst().endSession();
    Analytics::inst().endSession();
    Analytics::inst().logEvent("LATE");

    EXPECT_EQ(readFile(Analytics::file()), R"({"session":"start","time":1700000000000}
{"session":"end","time":1700000000000}
{"event":"LATE","time":1700000000000}
)");
}

TEST(Analytics, TakesTheKeyOutOfLinesThatAnEarlierVersionWrote) {
    const TestRuntime run;
    ASSERT_FALSE(replaceFile(Analytics::file(),
                             "{\"event\":\"OLD\",\"key\":\"KEY4ANALYTICS0000001\",\"time\":1}\n"
                             "not a notice\n"
                             "{\"session\":\"end\",\"time\":2}\n",
                             nullptr));
    Analytics::inst().startSession("KEY4ANALYTICS0000001");
    Analytics::inst().endSession();

    EXPECT_EQ(readFile(Analytics::file()), R"({"event":"OLD","time":1}
not a notice
{"session":"end","time":2}
{"session":"start","time":1700000000000}
{"session":"end","time":1700000000000}
)");
}

TEST(DataFolder, HoldsNothingThatOthersCanRead) {
    const TemporaryFolder home;
    const fs::path folder = home.path() / "icecream";
    // A log from an earlier version, open to all.
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(home.write("icecream/analytics.log", "{}\n"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read);
    {
        Launch launch(folder);
        launch.idAndToken();
        Analytics::inst().startSession("KEY4ANALYTICS0000001");
        Analytics::inst().logEvent("STARTED_NEW_BIZ");
        runtime().store("game").set("day", 1);
    }

    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    const auto files = listFolder(folder);
    EXPECT_THAT(files, testing::IsSupersetOf(
                           {folder / "analytics.log", folder / "player.json", folder / "game.json"}));
    for (const fs::path& file : files)
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

} // namespace
} // namespace brenlow
