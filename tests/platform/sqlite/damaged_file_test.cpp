/*
 * Opens preference stores on files broken in several ways and checks that the broken bytes survive
 * under a new name while an empty, usable store takes their place. Each case damages the file,
 * notes its bytes, opens a store on it, then looks for one file set aside, the log messages and a
 * value that survives reopening. Two further tests cover a file of zero bytes, which doesn't count
 * as damage, and three damaged files set aside with the same time stamp.
 */
#include "platform/sqlite/damaged_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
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

// The seed fixes the sequence, so a case meets the same bytes on each run and a failure can be
// repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 engine(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine() & 0xff);
    return bytes;
}

// A store file as the game leaves it, big enough to span many pages.
void WriteRealStore(const std::filesystem::path& file) {
    // The store is destroyed when this function returns, so a case cuts the file only after that.
    // The values alone come to 400 times 200, or 80,000 bytes.
    SqlitePreferenceStore store(file);
    for (int i = 0; i < 400; ++i) store.setString("key-" + std::to_string(i), std::string(200, 'a' + i % 26));
}

void Truncate(const std::filesystem::path& file, std::uintmax_t size) {
    std::filesystem::resize_file(file, size);
}

// Leaves out the -wal and -shm companions, so a damaged store counts once however many files it
// had. Sorting is needed because a directory iterator promises no order, and the tests use the
// first entry.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    std::ranges::sort(found);
    return found;
}

// Appends to the file name itself, where the / operator would start a new path component. The
// parameter is a copy, so the caller's path stays as it was.
std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) { return file += suffix; }

class DamagedStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path file() const { return dir_.path() / "prefs.sqlite"; }

    testing::TempDir dir_;
};

struct DamageCase {
    const char* why;
    std::function<void(const std::filesystem::path& file)> damage;
};

const DamageCase kDamage[] = {
    {"random bytes", [](const auto& file) { WriteBytes(file, RandomBytes(8192, 1)); }},
    {"a real store cut off mid-way",
     [](const auto& file) {
         WriteRealStore(file);
         Truncate(file, std::filesystem::file_size(file) / 2);
     }},
    {"a real store cut off inside its header",
     [](const auto& file) {
         WriteRealStore(file);
         // An SQLite header takes 100 bytes, so 50 leave it incomplete.
         Truncate(file, 50);
     }},
    {"random bytes with a write-ahead log and index beside them",
     [](const auto& file) {
         WriteBytes(file, RandomBytes(4096, 2));
         WriteBytes(WithSuffix(file, "-wal"), RandomBytes(8192, 3));
         WriteBytes(WithSuffix(file, "-shm"), RandomBytes(32768, 4));
     }},
};

TEST_F(DamagedStoreTest, ADamagedFileWithNoBackupIsMovedAsideIntactAndAFreshStoreStarts) {
    for (const auto& c : kDamage) {
        SCOPED_TRACE(c.why);
        // The cases share the fixture's one folder. Without emptying it, files set aside by an
        // earlier case would break the count of one below.
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directory(dir_.path());
        c.damage(file());
        // Closing the real store may have left a backup, and with one at hand the values would be
        // restored instead of the store starting empty.
        std::filesystem::remove(BackupPathOf(file()));
        // Read before the store opens, because opening moves the damaged files away.
        const std::string mainBytes = ReadBytes(file());
        const bool hadLog = std::filesystem::exists(WithSuffix(file(), "-wal"));
        const std::string logBytes = hadLog ? ReadBytes(WithSuffix(file(), "-wal")) : "";

        LogCapture log;
        {
            // The inner scope ends the store before the folder is examined and the file opened
            // again.
            SqlitePreferenceStore store(file());
            EXPECT_TRUE(store.isOnDisk());
            EXPECT_TRUE(store.values().empty());
            store.setInt("PlayerLevel", 3);
        }

        const auto aside = AsideFiles(dir_.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), mainBytes);
        if (hadLog) {
            EXPECT_EQ(ReadBytes(WithSuffix(aside[0], "-wal")), logBytes);
        }
        EXPECT_TRUE(log.contains("Preferences file " + file().string() + " is damaged"));
        EXPECT_TRUE(log.contains("moved it to " + aside[0].string()));

        const SqlitePreferenceStore fresh(file());
        EXPECT_EQ(fresh.getInt("PlayerLevel"), 3);
        // Only PlayerLevel is there, so nothing of the damaged content came back.
        EXPECT_EQ(fresh.values().size(), 1u);
    }
}

TEST_F(DamagedStoreTest, AZeroByteFileIsANewEmptyStore) {
    WriteBytes(file(), "");
    LogCapture log;
    {
        SqlitePreferenceStore store(file());
        EXPECT_TRUE(store.values().empty());
        store.setInt("PlayerLevel", 2);
    }
    // An empty file causes neither a message nor a copy set aside.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(AsideFiles(dir_.path()).empty());
    EXPECT_EQ(SqlitePreferenceStore(file()).getInt("PlayerLevel"), 2);
}

TEST_F(DamagedStoreTest, RepeatedDamageKeepsEveryCopy) {
    // One time for all three moves, so names built from the time alone would clash and a later
    // copy could replace an earlier one.
    const UtcTime sameSecond = testing::At("2026-12-22T20:12:00Z");
    std::vector<std::string> originals;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        originals.push_back(RandomBytes(1024, seed));
        WriteBytes(file(), originals.back());
        WriteBytes(WithSuffix(file(), "-wal"), originals.back() + "wal");
        ASSERT_TRUE(MoveDamagedFileAside(file(), sameSecond));
    }
    EXPECT_FALSE(std::filesystem::exists(file()));
    const auto aside = AsideFiles(dir_.path());
    ASSERT_EQ(aside.size(), originals.size());
    EXPECT_EQ(aside[0].filename(), "prefs.sqlite.corrupt-20261222T201200Z");
    for (const auto& original : originals) {
        // Found by content, since the test doesn't fix which copy gets which name. Each log holds
        // its own file's bytes plus "wal", so a log paired with the wrong file would be noticed.
        const auto kept =
            std::ranges::find_if(aside, [&](const auto& path) { return ReadBytes(path) == original; });
        ASSERT_NE(kept, aside.end());
        EXPECT_EQ(ReadBytes(WithSuffix(*kept, "-wal")), original + "wal")
            << "the log must stay with its file";
    }
}

}  // namespace
}  // namespace convoy::platform
