#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "driver/headless_driver.h"
#include "platform/sqlite/prefs_database.h"
#include "platform/sqlite/sqlite_preference_store.h"
#include "platform/sqlite/store_file.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy::driver {
namespace {

struct ProfileRun {
    int opens = 0;
    int exitCode = 0;
    std::string out;
};

// Runs the script on a real profile, counting how often the driver opens the player's store.
ProfileRun RunOnProfile(const std::filesystem::path& profile, const std::string& script) {
    const testing::LogCapture quiet;
    ProfileRun run;
    std::ostringstream out;
    std::ostringstream errors;
    {
        HeadlessDriver driver(
            [&run, profile] {
                ++run.opens;
                return platform::OpenProfileStore(profile);
            },
            1, platform::UtcTime{}, out, errors);
        std::istringstream lines(script);
        run.exitCode = driver.run(lines);
    }
    EXPECT_EQ(run.exitCode, kExitOk) << errors.str();
    run.out = out.str();
    return run;
}

constexpr const char* kPlayedPastTheLesson =
    "prefs set TutorialId-1 int 1\n"
    "start\n"
    "advance 3\n"
    "prefs set QuitMarker int 7\n";

// Closing the store writes its backup (a copy with fsyncs), so the profile is opened once more only for a
// script that goes on using it.
TEST(QuitBackup, TheProfileIsReopenedOnlyWhenTheScriptGoesOn) {
    struct Case {
        const char* why;
        std::string ending;
        int wantOpens;
    };
    const Case cases[] = {
        {"quit", "quit\n", 1},
        {"the script ends with the game running", "", 1},
        {"a crash, then a look at the store", "crash\nprefs get QuitMarker\n", 2},
        {"a restart", "restart\nquit\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const testing::TempDir profile;
        const ProfileRun run = RunOnProfile(profile.path(), kPlayedPastTheLesson + c.ending);
        EXPECT_EQ(run.opens, c.wantOpens);
    }
}

// The one backup left by a quit holds everything the store holds, the game's last writes at quit included.
TEST(QuitBackup, TheBackupLeftAtQuitMatchesTheStore) {
    const testing::TempDir profile;
    RunOnProfile(profile.path(), std::string(kPlayedPastTheLesson) + "quit\n");
    const std::filesystem::path file = profile.path() / platform::kProfileStoreFileName;
    const std::filesystem::path backup = platform::BackupPathOf(file);
    ASSERT_TRUE(std::filesystem::exists(backup));
    std::filesystem::path partial = backup;
    partial += ".partial";
    EXPECT_FALSE(std::filesystem::exists(partial));

    const platform::OpenedPrefs stored = platform::PrefsDatabase::read(file);
    const platform::OpenedPrefs copied = platform::PrefsDatabase::read(backup);
    ASSERT_FALSE(stored.failure);
    ASSERT_FALSE(copied.failure);
    EXPECT_TRUE(stored.values.contains("QuitMarker"));
    EXPECT_TRUE(stored.values.contains("PlayerTimeOnline"));
    EXPECT_EQ(copied.values, stored.values);
}

}  // namespace
}  // namespace convoy::driver
