#include "platform/core/Files.h"
#include "harness/TestRuntime.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brenlow {
namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr fs::perms kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;

/// The least careful umask of all: whatever a file is made with, everybody keeps.
class EverythingForEverybody {
public:
    EverythingForEverybody() : _kept(umask(0)) {}
    ~EverythingForEverybody() { umask(_kept); }

private:
    mode_t _kept;
};

/// The names of the folder's entries whose rights or owner were changed while `act` ran. An entry made
/// with the wrong rights and put right at once shows up here, though it looks right afterwards.
std::vector<std::string> changesOfRightsIn(const fs::path& folder, const std::function<void()>& act) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_ATTRIB), 0);
    act();
    std::vector<std::string> changed;
    alignas(inotify_event) std::array<char, 4096> events{};
    for (long size = 0; (size = read(watch, events.data(), events.size())) > 0;)
        for (long at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            changed.emplace_back(event->len > 0 ? event->name : "");
            at += static_cast<long>(sizeof(inotify_event) + event->len);
        }
    close(watch);
    return changed;
}

fs::perms rightsOf(const fs::path& entry) {
    return fs::symlink_status(entry).permissions();
}

/// Both the written file and then its folder are synced.
bool isTemporary(const fs::path& synced) {
    return synced.extension() == ".tmp";
}

fs::perms temporaryRights;

bool noteTemporaryRights(const fs::path& synced) {
    if (isTemporary(synced))
        temporaryRights = rightsOf(synced);
    return true;
}

TEST(PrivateFiles, AreTheUsersAloneFromTheMomentTheyAreMade) {
    const EverythingForEverybody umask;
    const TemporaryFolder home;
    const fs::path folder = home.path() / "icecream";
    EXPECT_THAT(changesOfRightsIn(home.path(), [&] { EXPECT_FALSE(makePrivateFolder(folder)); }), IsEmpty());
    EXPECT_EQ(rightsOf(folder), fs::perms::owner_all);

    const auto changed = changesOfRightsIn(folder, [&] {
        EXPECT_FALSE(replaceFile(folder / "game.json", "{}", noteTemporaryRights));
        EXPECT_FALSE(appendToPrivateFile(folder / "analytics.log", "started\n"));
    });
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_EQ(temporaryRights, kPrivateFile);
    for (const char* name : {"game.json", "analytics.log"})
        EXPECT_EQ(rightsOf(folder / name), kPrivateFile) << name;
}

TEST(PrivateFiles, AFolderThatStaysOpenToOthersIsSaidOnceAndStillUsed) {
    const TestRuntime run;
    // The kernel lets nobody, not even root, change the rights of a process's folder, as a folder of
    // somebody else's would refuse.
    const fs::path unchangeable = "/proc/self";
    ASSERT_NE(rightsOf(fs::canonical(unchangeable)) & fs::perms::others_read, fs::perms::none);
    EXPECT_FALSE(makePrivateFolder(unchangeable));
    EXPECT_FALSE(makePrivateFolder(unchangeable));
    EXPECT_THAT(run.errors, ElementsAre(AllOf(HasSubstr("/proc/self"), HasSubstr("private"))));
}

fs::path sharedFile;

/// Another game on the same folder saves while the first is between writing and renaming.
bool letAnotherWriterIn(const fs::path& synced) {
    if (!isTemporary(synced))
        return true;
    EXPECT_FALSE(replaceFile(sharedFile, "second", nullptr));
    EXPECT_EQ(readFile(sharedFile), "second");
    return true;
}

TEST(PrivateFiles, WritersThatMeetEachFinishAndTheLastToFinishWins) {
    const TemporaryFolder home;
    sharedFile = home.path() / "game.json";
    EXPECT_FALSE(replaceFile(sharedFile, "first", letAnotherWriterIn));
    EXPECT_EQ(readFile(sharedFile), "first");
    EXPECT_THAT(listFolder(home.path()), ElementsAre(sharedFile));
}

TEST(PrivateFiles, AWriteClearsAwayWhatKilledWritersLeftButNotAWriteUnderWay) {
    const TemporaryFolder home;
    const auto leftOver = [&](const char* name, std::chrono::hours age) {
        const fs::path file = home.write(name, "half of a");
        fs::last_write_time(file, fs::file_time_type::clock::now() - age);
        return file;
    };
    leftOver("game.json.4242.7.tmp", std::chrono::hours(1));
    leftOver("game.json.tmp", std::chrono::hours(0));
    const fs::path underWay = leftOver("game.json.4243.1.tmp", std::chrono::hours(0));
    const fs::path othersLeftover = leftOver("other.json.4242.7.tmp", std::chrono::hours(1));
    const fs::path notATemporaryFile = leftOver("game.json.backup.tmp", std::chrono::hours(1));

    const fs::path file = home.path() / "game.json";
    EXPECT_FALSE(replaceFile(file, "{}", nullptr));
    EXPECT_THAT(listFolder(home.path()),
                UnorderedElementsAre(file, underWay, othersLeftover, notATemporaryFile));
}

TEST(PrivateFiles, AWriteGoesOnThroughInterruptionsAndPartWritesAndStopsAtAFailure) {
    static std::string written;
    static int calls = 0;
    static int failingCall = 0;
    // Every other call is interrupted, and the rest take at most three bytes.
    const WriteCall hesitant = [](int, const void* bytes, std::size_t size) -> long {
        if (++calls == failingCall) {
            errno = ENOSPC;
            return -1;
        }
        if (calls % 2 == 1) {
            errno = EINTR;
            return -1;
        }
        const std::size_t taken = std::min<std::size_t>(size, 3);
        written.append(static_cast<const char*>(bytes), taken);
        return static_cast<long>(taken);
    };
    const std::string content = "{\"currentDay\":12,\"balance\":3400.5}";
    EXPECT_FALSE(writeWhole(-1, content, hesitant));
    EXPECT_EQ(written, content);

    written.clear();
    calls = 0;
    failingCall = 6;
    EXPECT_EQ(writeWhole(-1, content, hesitant), std::errc::no_space_on_device);
    EXPECT_EQ(written, content.substr(0, 6));
}

} // namespace
} // namespace brenlow
