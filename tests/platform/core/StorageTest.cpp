#include "harness/TestRuntime.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brenlow {
namespace {

using namespace testing;

TEST(LocalStore, KeepsEntriesAcrossRunsEvenThoseNeverCommitted) {
    const TemporaryFolder home;
    {
        const TestRuntime run({.dataFolder = home.path() / "new"});
        runtime().store("game").set("day", 3);
    }
    EXPECT_EQ(readFile(home.path() / "new/game.json"), R"({"day":3})");
    const TestRuntime run({.dataFolder = home.path() / "new"});
    EXPECT_EQ(*runtime().store("game").get("day"), 3);
    runtime().store("game").clear();
    EXPECT_THAT(listFolder(home.path() / "new"), IsEmpty());
}

TEST(LocalStore, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const TestRuntime run;
    const TemporaryFolder home;
    const auto file = home.write("game.json", R"({"day":1})");
    LocalStore store(file, [](const std::filesystem::path&) { return false; });
    store.set("day", 2);
    EXPECT_FALSE(store.commit());
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("game.json")));
    EXPECT_EQ(readFile(file), R"({"day":1})");
    EXPECT_THAT(listFolder(home.path()), ElementsAre(file));
}

TEST(LocalStore, WritesNeitherThroughAPlantedLinkNorIntoAFileThatWasThere) {
    namespace fs = std::filesystem;
    const TestRuntime run;
    const TemporaryFolder home, elsewhere;
    const auto file = home.path() / "game.json";
    const auto temporary = home.path() / "game.json.tmp";
    const auto precious = elsewhere.path() / "precious";
    const auto missing = elsewhere.path() / "missing";
    const std::function<void()> plants[] = {
        [&] { fs::create_symlink(precious, temporary); },
        [&] { fs::create_symlink(missing, temporary); },
        [&] { fs::create_hard_link(precious, temporary); },
        [&] { fs::create_directory(temporary); },
        [&] { home.write("game.json.tmp", "left by a killed write"); },
    };
    for (std::size_t plant = 0; plant < std::size(plants); ++plant) {
        SCOPED_TRACE(plant);
        fs::remove(file);
        fs::remove_all(temporary);
        fs::remove(missing);
        elsewhere.write("precious", "keep me");
        plants[plant]();
        LocalStore store(file, nullptr);
        store.set("day", static_cast<int>(plant));
        EXPECT_TRUE(store.commit());

        EXPECT_EQ(readFile(file), concat(R"({"day":)", plant, "}"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(listFolder(home.path()), ElementsAre(file));
        EXPECT_EQ(readFile(precious), "keep me");
        EXPECT_FALSE(fs::exists(missing));
    }
    EXPECT_THAT(run.errors, IsEmpty());
}

TEST(LocalStore, MakesItsFoldersForThePlayerAloneAndClosesItsOwn) {
    namespace fs = std::filesystem;
    const TestRuntime run;
    const TemporaryFolder home;
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    const auto made = home.path() / "share/icecream";
    for (const auto& folder : {home.path(), made}) {
        LocalStore store(folder / "game.json", nullptr);
        store.set("day", 1);
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    EXPECT_EQ(fs::status(home.path() / "share").permissions(), fs::perms::owner_all);
}

TEST(LocalStore, KeepsEveryUnreadableFileAsideAndCountsItAsEmpty) {
    const TestRuntime run;
    const TemporaryFolder home;
    const std::string deep = R"({"day":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& content : {std::string(R"({"day":)"), std::string("[1]"), deep})
        EXPECT_EQ(LocalStore(home.write("game.json", content), nullptr).get("day"), nullptr);
    EXPECT_THAT(run.errors, SizeIs(3));
    EXPECT_THAT(listFolder(home.path()), SizeIs(3));
    EXPECT_EQ(readFile(home.path() / "game.json.damaged"), R"({"day":)");
}

TEST(Deployment, ReadsTextsAndFriendsAndNamesWhatIsMalformed) {
    const TemporaryFolder home;
    const Deployment good = Deployment::load(home.write("good.json", R"({"graph_url":"x","friends":["a"]})"));
    EXPECT_EQ(good.text("graph_url"), "x");
    EXPECT_EQ(good.text("player_name", "nobody"), "nobody");
    EXPECT_THAT(good.friends, ElementsAre("a"));

    for (const auto& [content, complaint] :
         std::vector<std::pair<const char*, const char*>>{{"[", "not a JSON object"},
                                                          {R"({"url_how":1})", "url_how"},
                                                          {R"({"friends":[1]})", "friends"}}) {
        const auto file = home.write("bad.json", content);
        EXPECT_THAT([&] { Deployment::load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(Runtime, OpensOnlyWebAddresses) {
    const TestRuntime run;
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b", "HTTPS://a/b?c"})
        runtime().openPage(address);
    EXPECT_THAT(run.openedAddresses, ElementsAre("HTTPS://a/b?c"));
}

} // namespace
} // namespace brenlow
