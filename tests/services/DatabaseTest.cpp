/*
 * Opens one database file through two connections under an empty umask, then checks the modes of
 * the files and folders made for it.
 */
#include "harness/TestRuntime.h"
#include "services/Leaderboard.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace brenlow {
namespace {

namespace fs = std::filesystem;

TEST(Database, TheScoresTheirJournalAndTheirFoldersAreTheUsersAloneUnderAnyUmask) {
    // The mask belongs to the whole process, so it is put back at the end.
    const mode_t kept = umask(0);
    const TemporaryFolder home;
    const fs::path file = home.path() / "scores/kept/leaderboard.sqlite";
    {
        Leaderboard scores(file);
        Database journalled(file);
        // The -wal and -shm files exist while a connection is open, hence the checks inside the
        // block.
        journalled.run("PRAGMA journal_mode = WAL");
        EXPECT_TRUE(scores.checkIn("ann", "of ann", "Ann"));
        for (const fs::path& folder : {file.parent_path(), file.parent_path().parent_path()})
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
        for (const char* ending : {"", "-wal", "-shm"})
            EXPECT_EQ(fs::status(fs::path(file) += ending).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write)
                << ending;
    }
    umask(kept);
}

} // namespace
} // namespace brenlow
