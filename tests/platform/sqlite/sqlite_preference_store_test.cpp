/*
 * Exercises the SQLite preference store against real files. Most tests write through one store,
 * end it by scope or by killing its process, then open another store on the same path and compare
 * what it loads. Disk trouble is provoked by real means: a file size limit, an exclusive lock, a
 * read-only directory, or a directory where the file should be. Where messages matter, a
 * LogCapture is created before the store under test, so that it also catches what opening logs.
 * Values refused by the disk must stay readable in memory, and where the obstacle goes away,
 * save() on the same store must write them.
 */
#include "platform/sqlite/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using testing::LogCapture;

// Returns a count rather than a yes or no, so a test can insist that repeated failures are
// reported exactly once. Lines of other levels are ignored even when their text matches.
std::size_t ErrorLinesContaining(const LogCapture& log, std::string_view fragment) {
    std::size_t count = 0;
    for (const auto& line : log.lines) {
        if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

// Equal values of the same type; floats bit for bit (the sign of zero counts), any NaN matches a NaN.
::testing::AssertionResult SameValue(const PrefValue* got, const PrefValue& want) {
    if (!got) return ::testing::AssertionFailure() << "key is missing";
    // The type check has to come first: std::get<float> below throws when the variant holds
    // another alternative. It also tells int 5 from float 5.0f.
    if (got->index() != want.index()) return ::testing::AssertionFailure() << "type changed";
    if (const float* f = std::get_if<float>(&want)) {
        const float g = std::get<float>(*got);
        // Comparing bits separates -0.0f from 0.0f, which == calls equal. NaN needs its own branch
        // because its bits may differ after storage and NaN == NaN is false.
        if (std::isnan(*f) ? std::isnan(g)
                           : std::bit_cast<std::uint32_t>(g) == std::bit_cast<std::uint32_t>(*f)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "float " << g << " instead of " << *f;
    }
    if (*got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "value changed";
}

// Runs body in a child process that is killed (SIGKILL) as soon as body returns, and waits for it.
void RunThenKill(const std::function<void()>& body) {
    // Test assertions that fail inside the child do not reach the parent's result, so body should
    // only perform writes and the checks belong after this function returns.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        // SIGKILL cannot be caught, so no exit handlers or destructors of outer objects run in the
        // child. Locals of body are already destroyed at this point.
        raise(SIGKILL);
    }
    int status = 0;
    // Waiting guarantees that the child's file handles and locks are gone before the caller opens
    // the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that exited or crashed in some other way ends with a different status and fails
    // here, so its run is not mistaken for the intended death.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// The test framework builds a new fixture object for each test, so every test has its own dir_ and
// no rows carry over between tests.
class SqlitePreferenceStoreTest : public ::testing::Test {
  protected:
    // Only names the path. Nothing exists there until a store, or the test itself, creates it.
    std::filesystem::path file() const { return dir_.path() / "prefs.sqlite"; }

    testing::TempDir dir_;
};

// One value to write and read back. The alternative that value holds is part of the expectation,
// since SameValue rejects a change of type.
struct StoredCase {
    const char* why;
    std::string key;
    PrefValue value;
};

// Keys must be distinct: the test compares the number of loaded values with the number of rows
// here, and a repeated key would overwrite its predecessor. The text with a NUL gives its length,
// 3, because construction from the bare literal would stop after "a".
const StoredCase kStored[] = {
    {"zero", "PlayerDiamonds", 0},
    {"negative int", "ItemStatic-0-0", -1},
    {"smallest int", "int-min", std::numeric_limits<int>::min()},
    {"largest int", "int-max", std::numeric_limits<int>::max()},
    {"plain float", "volume", 0.1f},
    {"negative zero keeps its sign", "minus-zero", -0.0f},
    {"largest float", "float-max", std::numeric_limits<float>::max()},
    {"smallest denormal", "denormal", std::numeric_limits<float>::denorm_min()},
    {"infinity", "inf", std::numeric_limits<float>::infinity()},
    {"negative infinity", "-inf", -std::numeric_limits<float>::infinity()},
    {"NaN, which SQLite keeps as NULL", "nan", std::numeric_limits<float>::quiet_NaN()},
    {"time stamp text", "PlayerTimeOnline", std::string("12/22/2026 20:07:15")},
    {"empty text", "PlayerLanguage", std::string()},
    {"text with a NUL inside", "nul", std::string("a\0b", 3)},
    {"text that looks like SQL", "quote", std::string("'); DROP TABLE prefs; --")},
    {"non-ASCII key and text", "Sprache-ü", std::string("Español ✓")},
    {"long text", "long", std::string(100'000, 'z')},
    {"empty key", "", 7},
};

TEST_F(SqlitePreferenceStoreTest, EveryTypeSurvivesReopening) {
    {
        // The inner scope destroys the writing store, so the values checked below can only come
        // from the file.
        SqlitePreferenceStore store(file());
        for (const auto& c : kStored) store.set(c.key, c.value);
    }
    LogCapture log;
    const SqlitePreferenceStore reopened(file());
    EXPECT_TRUE(log.lines.empty());
    // The loop below looks up expected keys only; the size check is what would notice an
    // additional row.
    EXPECT_EQ(reopened.values().size(), std::size(kStored));
    for (const auto& c : kStored) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(SameValue(reopened.find(c.key), c.value));
    }
}

// Reads do not convert between types. Int 5 read as float gives the fallback 2.5f, not 5.0f, and
// the text "12" read as int gives 9, not 12. Reopening first makes the check depend on the type
// restored from the file.
TEST_F(SqlitePreferenceStoreTest, TypedReadsOfAnotherTypeAnswerTheFallbackAfterReopening) {
    struct Case {
        const char* why;
        PrefValue stored;
        // Each expected value is either the stored one or the fallback that the loop below passes
        // (9, 2.5f, "fallback"), so a fallback changed there must be changed here too.
        int wantInt;
        float wantFloat;
        std::string wantText;
    };
    const Case cases[] = {
        {"int", 5, 5, 2.5f, "fallback"},
        {"float", 1.5f, 9, 1.5f, "fallback"},
        {"text that reads like a number", std::string("12"), 9, 2.5f, "12"},
    };
    {
        SqlitePreferenceStore store(file());
        // The description doubles as the key, so descriptions must be unique.
        for (const auto& c : cases) store.set(c.why, c.stored);
    }
    const SqlitePreferenceStore reopened(file());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(reopened.getInt(c.why, 9), c.wantInt);
        EXPECT_EQ(reopened.getFloat(c.why, 2.5f), c.wantFloat);
        EXPECT_EQ(reopened.getString(c.why, "fallback"), c.wantText);
    }
}

// Each key has its own history, and only the last step of it may be visible after reopening: a
// change of type, a delete, a delete of something absent, and a set that follows a delete.
TEST_F(SqlitePreferenceStoreTest, OverwritesAndDeletesPersist) {
    {
        SqlitePreferenceStore store(file());
        store.setInt("retyped", 1);
        store.setString("retyped", "now text");
        store.setInt("deleted", 2);
        store.deleteKey("deleted");
        store.deleteKey("never-written");
        store.setInt("deleted-then-set", 3);
        store.deleteKey("deleted-then-set");
        store.setInt("deleted-then-set", 4);
    }
    const SqlitePreferenceStore reopened(file());
    EXPECT_TRUE(SameValue(reopened.find("retyped"), std::string("now text")));
    EXPECT_FALSE(reopened.hasKey("deleted"));
    EXPECT_FALSE(reopened.hasKey("never-written"));
    EXPECT_EQ(reopened.getInt("deleted-then-set"), 4);
}

// A write that returned is on disk even when the process dies the next instant. The parent also kills the
// child from outside part-way through, so the death can land between any two writes.
TEST_F(SqlitePreferenceStoreTest, EveryReturnedWriteSurvivesAKilledWriter) {
    // Large enough for the kill at the halfway report to have many writes on both sides.
    constexpr int kWrites = 2000;
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        // Opened after the fork, because an SQLite connection must not be carried into a child
        // process.
        SqlitePreferenceStore store(file());
        for (int i = 0; i < kWrites; ++i) {
            store.setInt("key-" + std::to_string(i), i * 7);
            // The index is sent only after setInt has returned, so each number in the pipe stands
            // for a write the store has already reported as done. If the pipe fails, the loop
            // stops and the child still ends by SIGKILL.
            if (write(reports[1], &i, sizeof i) != sizeof i) break;
        }
        raise(SIGKILL);
    }
    // The parent has to give up its copy of the write end. While it stays open, read() would not
    // see the end of the pipe after the child dies and the loop below would hang.
    close(reports[1]);
    int lastReturned = -1;
    int reported = 0;
    while (read(reports[0], &reported, sizeof reported) == sizeof reported) {
        lastReturned = reported;
        // The child keeps writing until the signal arrives, so it may be well past 1000 by then.
        // Reports already in the pipe are still drained, which makes lastReturned the last
        // confirmed write and not simply 1000.
        if (reported == kWrites / 2) kill(child, SIGKILL);
    }
    close(reports[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // With no report at all, lastReturned would stay -1 and the final loop would pass without
    // checking anything.
    ASSERT_GE(lastReturned, 0);

    LogCapture log;
    const SqlitePreferenceStore reopened(file());
    EXPECT_TRUE(log.lines.empty());
    // Writes after lastReturned may or may not have landed, so they are not checked. Write 5 must
    // read back as 35; the fallback -1 cannot equal any i * 7, so a lost key is noticed.
    for (int i = 0; i <= lastReturned; ++i) {
        ASSERT_EQ(reopened.getInt("key-" + std::to_string(i), -1), i * 7) << "write " << i << " was lost";
    }
}

// The inner batch's end must not make anything durable by itself. Without the outer commit the
// file still has "before" and none of the three new keys; with it, exactly the reverse.
TEST_F(SqlitePreferenceStoreTest, ABatchLandsWholeOrNotAtAllWhenTheWriterIsKilled) {
    struct Case {
        const char* why;
        bool commitOuter;
    };
    const Case cases[] = {
        {"killed after the inner batch committed but before the outer one", false},
        {"killed right after the outer batch committed", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Removes the previous case's file, so that keys found later were written by this case's
        // child.
        std::filesystem::remove(file());
        RunThenKill([&] {
            SqlitePreferenceStore store(file());
            // Written outside the batch and therefore on disk at once. Its presence later shows
            // whether the delete inside the batch took effect.
            store.setInt("before", 1);
            store.beginBatch();
            store.setString("PlayerCoins", "5.5");
            store.setInt("PlayerCoinsUnit", 3);
            {
                const PreferenceBatch inner(store);
                store.setInt("inner", 2);
            }
            // Comes after the inner batch has ended but still belongs to the outer one, so it must
            // be undone together with the earlier writes.
            store.deleteKey("before");
            if (c.commitOuter) store.commitBatch();
        });
        const SqlitePreferenceStore reopened(file());
        EXPECT_EQ(reopened.hasKey("before"), !c.commitOuter);
        EXPECT_EQ(reopened.hasKey("PlayerCoins"), c.commitOuter);
        EXPECT_EQ(reopened.hasKey("PlayerCoinsUnit"), c.commitOuter);
        EXPECT_EQ(reopened.hasKey("inner"), c.commitOuter);
    }
}

TEST_F(SqlitePreferenceStoreTest, ReadsInsideABatchSeeTheNewValues) {
    SqlitePreferenceStore store(file());
    // Declared after the store, so it is destroyed first and ends the batch while the store still
    // exists.
    const PreferenceBatch batch(store);
    store.setInt("PlayerCoinsUnit", 3);
    // Sets and deletes the same key within one batch: the read must follow the latest step, not
    // the first pending value.
    store.deleteKey("PlayerCoinsUnit");
    store.setString("PlayerCoins", "5.5");
    EXPECT_FALSE(store.hasKey("PlayerCoinsUnit"));
    EXPECT_EQ(store.getString("PlayerCoins"), "5.5");
}

// Files may grow only up to a limit while it lives; writes past it fail as on a full disk.
class FileSizeLimit {
  public:
    // By default SIGXFSZ terminates the process when a write passes the limit. Ignoring it turns
    // such a write into an ordinary error that SQLite can report. The limit covers the whole
    // process, so other regular files written during its lifetime are bound by it too.
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard
        // limit again, and the destructor would fail to restore it.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so there is no moment when the low limit
        // applies with the default, fatal handling.
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit a second time, possibly in the middle of another object's
    // scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST_F(SqlitePreferenceStoreTest, WritesTheDiskRefusesStayInMemoryAndLandOnTheNextSave) {
    // 4 MiB against the 1 MiB limit below, so this value cannot fit into the file while the limit
    // holds.
    const std::string big(4 << 20, 'x');
    LogCapture log;
    SqlitePreferenceStore store(file());
    store.setInt("before", 1);
    {
        const FileSizeLimit full(1 << 20);
        store.setString("big", big);
        {
            // Ends inside the limited scope, so its commit is refused. The small value would fit
            // alone, but must be held back along with the big one.
            const PreferenceBatch batch(store);
            store.setString("big-in-batch", big);
            store.setInt("small-in-batch", 2);
        }
        store.save();
        EXPECT_EQ(store.getString("big"), big);
        EXPECT_EQ(store.getInt("small-in-batch"), 2);

        // A second store on the same path loads what has really reached the file, whereas the
        // first one answers from memory.
        const SqlitePreferenceStore onDisk(file());
        EXPECT_EQ(onDisk.getInt("before"), 1);
        EXPECT_FALSE(onDisk.hasKey("big"));
        EXPECT_FALSE(onDisk.hasKey("small-in-batch")) << "half of a failed batch reached the file";
    }
    // The single write, the batch and the explicit save all fail, yet together they may log one
    // error.
    EXPECT_EQ(ErrorLinesContaining(log, "Cannot write preferences file " + file().string()), 1u);

    // No value is set again here: save() has to remember by itself what the disk refused.
    store.save();
    const SqlitePreferenceStore onDisk(file());
    EXPECT_EQ(onDisk.getString("big"), big);
    EXPECT_EQ(onDisk.getString("big-in-batch"), big);
    EXPECT_EQ(onDisk.getInt("small-in-batch"), 2);
}

struct FullDiskCase {
    const char* why;
    // Whether an earlier store left level 5 and 40 coins on disk before the limit is imposed.
    bool hadSave;
};

// The disk fills before the game starts: nothing can be created beside the file (not even the log's
// index), yet the game plays on with the save it could read and writes everything once space returns.
TEST_F(SqlitePreferenceStoreTest, ADiskFullAtStartSavesEverythingOnceSpaceReturns) {
    const FullDiskCase cases[] = {{"a player with a save", true}, {"a new player", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears the whole directory rather than the one file, since SQLite may keep companion
        // files beside it.
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directory(dir_.path());
        if (c.hadSave) {
            SqlitePreferenceStore store(file());
            store.setInt("PlayerLevel", 5);
            store.setString("PlayerCoins", "40");
        }
        LogCapture log;
        // An optional allows the limit to be lifted while the store declared after it lives on; a
        // plain scope would end both. It is built in place because the type cannot be copied or
        // moved. One byte is too little for any database page.
        std::optional<FileSizeLimit> full(std::in_place, 1);
        SqlitePreferenceStore store(file());
        EXPECT_FALSE(store.isOnDisk());
        EXPECT_EQ(ErrorLinesContaining(log, "The game cannot save"), 1u);
        // With a save the old level 5 is read; a new player has no such key and gets the fallback
        // 1.
        EXPECT_EQ(store.getInt("PlayerLevel", 1), c.hadSave ? 5 : 1) << "the save must still be played";
        store.setInt("PlayerLevel", 6);
        {
            const PreferenceBatch batch(store);
            store.setInt("ItemStatic-0-0", 3);
            store.setInt("ItemStatic-1-0", -1);
        }
        // For the player with a save this must later remove a row that is already in the file, so
        // remembering only new values would not be enough.
        store.deleteKey("PlayerCoins");
        store.save();
        // A save that fails again must not make the store claim that it is back on disk.
        EXPECT_FALSE(store.isOnDisk());

        full.reset();
        store.save();
        EXPECT_TRUE(store.isOnDisk());
        EXPECT_TRUE(log.contains("can be written again"));
        const SqlitePreferenceStore onDisk(file());
        EXPECT_EQ(onDisk.getInt("PlayerLevel"), 6);
        EXPECT_EQ(onDisk.getInt("ItemStatic-0-0"), 3);
        EXPECT_EQ(onDisk.getInt("ItemStatic-1-0"), -1);
        EXPECT_FALSE(onDisk.hasKey("PlayerCoins"));
    }
}

// Another program holds the file locked for itself: the game still reads the save, says that progress
// is not kept, and writes once the lock is gone.
TEST_F(SqlitePreferenceStoreTest, AFileLockedByAnotherProgramIsReadAndWrittenOnceFree) {
    {
        SqlitePreferenceStore store(file());
        store.setInt("PlayerLevel", 9);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // In this locking mode SQLite keeps its file lock after COMMIT, so the lock taken by the
    // exclusive transaction lasts until the connection is closed.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    LogCapture log;
    SqlitePreferenceStore store(file());
    EXPECT_FALSE(store.isOnDisk());
    EXPECT_EQ(store.getInt("PlayerLevel"), 9);
    EXPECT_TRUE(log.contains("The saved progress is loaded, but progress will not be kept"));
    store.setInt("PlayerExp", 2);
    // Releases the lock. PlayerExp was set before this and so exists only in memory until the save
    // below.
    sqlite3_close(other);
    store.save();
    EXPECT_TRUE(store.isOnDisk());
    const SqlitePreferenceStore onDisk(file());
    EXPECT_EQ(onDisk.getInt("PlayerLevel"), 9);
    EXPECT_EQ(onDisk.getInt("PlayerExp"), 2);
}

TEST_F(SqlitePreferenceStoreTest, ASaveInAReadOnlyDirectoryIsPlayedButNotKept) {
    // Root may write regardless of permission bits, so the directory would not be read-only and
    // the test would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    {
        SqlitePreferenceStore store(file());
        store.setInt("PlayerLevel", 8);
    }
    // Affects the directory alone: the file keeps its own permissions and can be read, but nothing
    // can be created beside it.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    LogCapture log;
    {
        SqlitePreferenceStore store(file());
        EXPECT_EQ(store.getInt("PlayerLevel"), 8);
        EXPECT_TRUE(log.contains("progress will not be kept"));
        store.setInt("PlayerLevel", 9);
        store.save();
    }
    // Write permission returns after the store is gone, so its 9 has no later chance to reach the
    // file. The block above uses only non-fatal checks, so a failed one does not skip this step.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(SqlitePreferenceStore(file()).getInt("PlayerLevel"), 8);
}

TEST_F(SqlitePreferenceStoreTest, AFileThatCannotBeOpenedLeavesAStoreInMemory) {
    // SQLite cannot open a directory as a database. Unlike missing permissions, this also holds
    // for root.
    std::filesystem::create_directory(file());
    LogCapture log;
    SqlitePreferenceStore store(file());
    EXPECT_FALSE(store.isOnDisk());
    EXPECT_EQ(ErrorLinesContaining(log, "The game cannot save: preferences file " + file().string()), 1u);
    store.setInt("PlayerLevel", 4);
    // Must fail without losing the value in memory or replacing the directory.
    store.save();
    EXPECT_EQ(store.getInt("PlayerLevel"), 4);
    EXPECT_TRUE(std::filesystem::is_directory(file())) << "an unreachable path must be left as it was";
}

TEST_F(SqlitePreferenceStoreTest, UnmatchedCommitIsLoggedAndChangesNothing) {
    LogCapture log;
    SqlitePreferenceStore store(file());
    // No batch is open here. If this upset the nesting count, the next write could be held back
    // for a commit that does not come.
    store.commitBatch();
    store.setInt("after", 1);
    EXPECT_EQ(ErrorLinesContaining(log, "commitBatch without a matching beginBatch"), 1u);
    // Opened while the first store is still alive and without a save(), so the value must have
    // been written by setInt itself.
    EXPECT_EQ(SqlitePreferenceStore(file()).getInt("after"), 1) << "the write must not wait for a batch";
}

TEST(OpenProfileStore, CreatesTheMissingDirectoryAndTheStoreFile) {
    const testing::TempDir root;
    // Two levels below the temporary root, so the parent directory has to be created as well.
    const std::filesystem::path dir = root.path() / "share" / "convoy";
    // The returned store is a temporary destroyed at the end of the statement, so the next call
    // opens the file afresh.
    OpenProfileStore(dir)->setInt("PlayerLevel", 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    EXPECT_EQ(OpenProfileStore(dir)->getInt("PlayerLevel"), 2);
}

}  // namespace
}  // namespace convoy::platform
