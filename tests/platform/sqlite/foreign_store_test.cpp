/*
 * Checks what a preference store does when its file, or the log beside it, came from somewhere
 * else. The main test builds a save and an older backup, spoils the live files, and opens the
 * store: values must come back from the main file or the backup, and the bad files must remain
 * byte for byte under new names. The last two tests are the counterparts, in which the store's own
 * log is replayed after a kill and a clean close leaves a backup usable by itself.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sqlite/sqlite_preference_store.h"
#include "platform/sqlite/store_file.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using testing::LogCapture;
using testing::ReadBytes;
using testing::WriteBytes;

std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) { return file += suffix; }

// Every file of the directory by name with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    // Expects plain files only, as it reads each entry whole; subfolders have to be gone before it
    // is called.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Runs SQL on a database file through SQLite itself, as another program would; the connection stays
// open (and its log uncheckpointed) until the returned handle is closed.
sqlite3* Foreign(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function that hands
    // back the connection can't do.
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    return db;
}

void ForeignFile(const std::filesystem::path& file, const std::string& sql) {
    // Closes at once, for cases that need just the finished file and no log in use.
    sqlite3_close(Foreign(file, sql));
}

// Copies a database's log and index beside file while that database's writer is still running.
void PlantLogOf(const std::filesystem::path& other, const std::filesystem::path& file) {
    // The index describes its log, so the two are copied as a pair. Overwriting keeps the copy
    // from failing if the save already has such files.
    std::filesystem::copy_file(WithSuffix(other, "-wal"), WithSuffix(file, "-wal"),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(WithSuffix(other, "-shm"), WithSuffix(file, "-shm"),
                               std::filesystem::copy_options::overwrite_existing);
}

// A child writes values into another player's store and dies without closing it: its log stays.
void KilledPlayerStore(const std::filesystem::path& file) {
    // The child is a copy of the test process. SIGKILL can't be caught, so the store's destructor
    // never runs and the child never goes on to the remaining tests.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePreferenceStore store(file);
        store.setInt("PlayerLevel", 29);
        for (int i = 0; i < 20; ++i) store.setString("theirs-" + std::to_string(i), "other player");
        raise(SIGKILL);
    }
    int status = 0;
    // After this the child is gone, so its files no longer change and can be copied or opened.
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

// The layout used unchanged by the cases that add a second table or an application id, so that
// this addition is the one thing wrong with the file.
constexpr const char* kOurTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;";

// Tells which copy the values must come from. PlayerExp separates the two: the main file holds 3,
// while the backup lacks it and the lookup gives its default, -1.
enum class Outcome { KeptFromTheMainFile, RestoredFromBackup };

struct ForeignCase {
    const char* why;
    std::function<void(const std::filesystem::path& dir, const std::filesystem::path& file)> damage;
    Outcome outcome;
    const char* logged;
};

const ForeignCase kForeign[] = {
    {"another program's log beside the save",
     [](const auto& dir, const auto& file) {
         const auto other = dir / "other" / "notes.db";
         std::filesystem::create_directories(other.parent_path());
         sqlite3* writer =
             Foreign(other,
                     "PRAGMA journal_mode=WAL; CREATE TABLE notes (id INTEGER PRIMARY KEY, text);"
                     "INSERT INTO notes (text) VALUES ('hello'), ('world');");
         // Turns off the checkpoint that SQLite makes when the last connection closes. The log is
         // copied while the writer is still open, when it surely exists and holds the notes.
         sqlite3_db_config(writer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         PlantLogOf(other, file);
         sqlite3_close(writer);
     },
     Outcome::KeptFromTheMainFile, "started from the same file without its log"},
    {"another player's log beside the save",
     [](const auto& dir, const auto& file) {
         const auto other = dir / "other" / "prefs.sqlite";
         std::filesystem::create_directories(other.parent_path());
         // This log comes from a store of the same kind with the same table, so table names can't
         // give it away. Its level of 29 and its "theirs-" keys must not show up in the save.
         KilledPlayerStore(other);
         PlantLogOf(other, file);
     },
     Outcome::KeptFromTheMainFile, "belongs to another database"},
    {"our table without its primary key",
     [](const auto&, const auto& file) {
         // The save has to go first: SQLite would open the existing database, and creating a
         // second prefs in it would fail. The other cases that build a file do the same.
         std::filesystem::remove(file);
         ForeignFile(file,
                     "CREATE TABLE prefs (key TEXT NOT NULL, type TEXT NOT NULL, value);"
                     "INSERT INTO prefs VALUES ('PlayerLevel', 'int', 2);");
     },
     Outcome::RestoredFromBackup, "started from the backup"},
    {"a view in our table's place",
     [](const auto&, const auto& file) {
         std::filesystem::remove(file);
         // The view has the expected column names and even yields a PlayerLevel of 2, so a plain
         // read would succeed. Getting 7 from the store shows that the view was not accepted.
         ForeignFile(file, "CREATE VIEW prefs AS SELECT 'PlayerLevel' AS key, 'int' AS type, 2 AS value;");
     },
     Outcome::RestoredFromBackup, "started from the backup"},
    {"a whole-number key",
     [](const auto&, const auto& file) {
         std::filesystem::remove(file);
         // SQLite refuses text in an INTEGER PRIMARY KEY column, so a key such as PlayerLevel
         // could not be stored in this table.
         ForeignFile(file, "CREATE TABLE prefs (key INTEGER PRIMARY KEY, type TEXT NOT NULL, value);");
     },
     Outcome::RestoredFromBackup, "started from the backup"},
    {"an extra column that must not be empty",
     [](const auto&, const auto& file) {
         std::filesystem::remove(file);
         // Reading key, type and value would work here, but an insert of just those three fails,
         // because owner may not be null and has no default.
         ForeignFile(file,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value, "
                     "owner TEXT NOT NULL) WITHOUT ROWID;");
     },
     Outcome::RestoredFromBackup, "started from the backup"},
    {"our table beside a stranger's",
     [](const auto&, const auto& file) {
         std::filesystem::remove(file);
         ForeignFile(file, std::string(kOurTable) + "CREATE TABLE accounts (name TEXT);");
     },
     Outcome::RestoredFromBackup, "holds the table accounts"},
    {"a database with no table of ours",
     [](const auto&, const auto& file) {
         std::filesystem::remove(file);
         ForeignFile(file, "CREATE TABLE accounts (name TEXT); INSERT INTO accounts VALUES ('x');");
     },
     Outcome::RestoredFromBackup, "started from the backup"},
    {"another program's file with our table",
     [](const auto&, const auto& file) {
         std::filesystem::remove(file);
         // The application id is a number kept in the database header. The table itself is right,
         // so this number is what marks the file as another program's.
         ForeignFile(file, std::string("PRAGMA application_id = 42;") + kOurTable);
     },
     Outcome::RestoredFromBackup, "belongs to another program"},
    {"random bytes", [](const auto&, const auto& file) { WriteBytes(file, std::string(8192, '\x5a')); },
     Outcome::RestoredFromBackup, "started from the backup"},
};

TEST(ForeignStore, ABadFileIsKeptAsFoundAndThePlayersDataComesBack) {
    for (const auto& c : kForeign) {
        SCOPED_TRACE(c.why);
        const testing::TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        {
            // The backup holds the save as it was at the previous clean end; the main file moved on.
            SqlitePreferenceStore store(file);
            store.setInt("PlayerLevel", 7);
            store.setString("PlayerCoins", "12.5");
        }
        {
            SqlitePreferenceStore store(file);
            store.setInt("PlayerExp", 3);
            store.save();
            ASSERT_TRUE(store.isOnDisk());
            // Taken while the store is still open, since its clean end writes a new backup that
            // would hold PlayerExp too.
            std::filesystem::copy_file(BackupPathOf(file), dir.path() / "old.bak");
        }
        // Puts the older backup back. The main file now holds level 7, coins 12.5 and experience
        // 3, the backup only the first two.
        std::filesystem::copy_file(dir.path() / "old.bak", BackupPathOf(file),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(dir.path() / "old.bak");
        c.damage(dir.path(), file);
        // The folder was needed only to make the foreign log, and Snapshot can't read a directory
        // as a file.
        std::filesystem::remove_all(dir.path() / "other");
        // Taken after the damage and before the store opens, so it records the bad files exactly
        // as the store will find them.
        const auto before = Snapshot(dir.path());

        LogCapture log;
        {
            SqlitePreferenceStore store(file);
            EXPECT_TRUE(store.isOnDisk());
            EXPECT_EQ(store.getInt("PlayerLevel"), 7);
            EXPECT_EQ(store.getString("PlayerCoins"), "12.5");
            EXPECT_EQ(store.getInt("PlayerExp", -1), c.outcome == Outcome::KeptFromTheMainFile ? 3 : -1);
            EXPECT_FALSE(store.hasKey("theirs-0"));
        }
        EXPECT_TRUE(log.contains(c.logged)) << "nothing said";

        // Every part of the bad file lies aside byte for byte, under its new name.
        const auto after = Snapshot(dir.path());
        for (const auto& [name, bytes] : before) {
            if (!name.starts_with("prefs.sqlite") || name.ends_with(".bak")) continue;
            // What follows the main name: "-wal" for the log, nothing for the main file. An empty
            // ending matches every name, so for the main file the equal bytes decide.
            const std::string part = name.substr(std::string("prefs.sqlite").size());
            const auto kept = std::ranges::find_if(after, [&](const auto& entry) {
                return entry.first.starts_with("prefs.sqlite.corrupt-") && entry.first.ends_with(part) &&
                       entry.second == bytes;
            });
            EXPECT_NE(kept, after.end()) << name << " was not kept as found";
        }
        // Opens the file once more: the level must come from disk, not just from the memory of the
        // store that recovered it.
        EXPECT_EQ(SqlitePreferenceStore(file).getInt("PlayerLevel"), 7) << "the recovered store did not stay";
    }
}

TEST(ForeignStore, OurOwnLogAfterAKillIsReplayedNotMovedAside) {
    const testing::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    KilledPlayerStore(file);
    // Makes sure that the kill really left a log; without one, the test would say nothing about
    // replaying.
    ASSERT_TRUE(std::filesystem::exists(WithSuffix(file, "-wal")));
    LogCapture log;
    const SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("PlayerLevel"), 29);
    // No message at all: an interrupted run of the store's own is ordinary and must not be treated
    // as damage.
    EXPECT_TRUE(log.lines.empty());
}

TEST(ForeignStore, ACleanEndLeavesABackupThatOpensOnItsOwn) {
    const testing::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        SqlitePreferenceStore store(file);
        store.setInt("PlayerLevel", 4);
    }
    const auto backup = BackupPathOf(file);
    ASSERT_TRUE(std::filesystem::exists(backup));
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(backup, "-wal")));
    // Moved to a name with no companions, so the level read next can come only from the backup's
    // own bytes.
    std::filesystem::rename(backup, dir.path() / "copy.sqlite");
    EXPECT_EQ(SqlitePreferenceStore(dir.path() / "copy.sqlite").getInt("PlayerLevel"), 4);
}

}  // namespace
}  // namespace convoy::platform
