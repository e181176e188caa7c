#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "driver/headless_driver.h"
#include "platform/sqlite/sqlite_preference_store.h"
#include "support/temp_dir.h"

namespace convoy::driver {
namespace {

// Two level-3 vehicles, the merge of which makes the player's first level 4.
constexpr const char* kBoard =
    "prefs set ItemStatic-0-0 int 3\n"
    "prefs set ItemStatic-1-0 int 3\n"
    "prefs set ItemStatic-2-0 int 8\n"
    "start\n"
    "drag-cell 0 0 1 0\n";

// After the start: the stars land and the new-vehicle panel shows; its reward is taken.
constexpr const char* kAfterwards =
    "advance 3\n"
    "dump\n"
    "press unlock.close\n"
    "dump\n"
    "prefs get PendingUnlockLevel\n"
    "prefs get PendingMergeExp\n"
    "quit\n";

std::vector<nlohmann::json> Play(const std::filesystem::path& profile, const std::string& script) {
    std::ostringstream out;
    std::ostringstream errors;
    HeadlessDriver driver([profile] { return platform::OpenProfileStore(profile); }, 1, platform::UtcTime{},
                          out, errors);
    std::istringstream lines(script);
    EXPECT_EQ(driver.run(lines), kExitOk) << errors.str();
    std::vector<nlohmann::json> printed;
    std::istringstream outLines(out.str());
    for (std::string line; std::getline(outLines, line);) printed.push_back(nlohmann::json::parse(line));
    return printed;
}

// Plays the script in a child that is killed (SIGKILL, no clean-up of any kind) right after it.
void RunThenKill(const std::filesystem::path& profile, const std::string& script) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::ostringstream out;
        std::ostringstream errors;
        HeadlessDriver driver([profile] { return platform::OpenProfileStore(profile); }, 1,
                              platform::UtcTime{}, out, errors);
        std::istringstream lines(script);
        // The script has no quit: the run ends with the game still going, and dies there.
        (void)driver.run(lines);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
}

// A dumped amount, [value, unit], in coins: a reward can carry the balance into the next unit.
double Coins(const nlohmann::json& amount) {
    return amount[0].get<double>() * std::pow(1000.0, amount[1].get<int>());
}

struct Outcome {
    nlohmann::json board;
    int exp = 0;
    int lastLevelUnlocked = 0;
    const char* dialog = nullptr;
    double rewardPaid = 0.0;
    bool pendingLeft = true;
};

Outcome Read(const std::vector<nlohmann::json>& printed) {
    EXPECT_EQ(printed.size(), 4u);
    Outcome outcome;
    if (printed.size() != 4) return outcome;
    const auto& panelOpen = printed[0];
    const auto& paid = printed[1];
    outcome.board = paid["board"]["cells"];
    outcome.exp = paid["player"]["exp"].get<int>();
    outcome.lastLevelUnlocked = paid["player"]["lastLevelUnlocked"].get<int>();
    outcome.dialog =
        panelOpen["dialog"].is_string() && panelOpen["dialog"] == "UnlockManager" ? "UnlockManager" : nullptr;
    outcome.rewardPaid = Coins(paid["player"]["coins"]) - Coins(panelOpen["player"]["coins"]);
    outcome.pendingLeft = !printed[2]["value"].is_null() || !printed[3]["value"].is_null();
    return outcome;
}

struct KillCase {
    const char* why;
    std::string untilKill;
};

// A kill anywhere in the merge animation (0.4 s, 24 frames) or with the new-vehicle panel open leaves
// the same game as a run that was never killed: the new vehicle in place, the origin free, the star's
// experience counted, and the discovery reward offered and paid once.
TEST(KillDuringMerge, LosesNothing) {
    const testing::TempDir root;
    const auto reference = Read(Play(root.path() / "reference", std::string(kBoard) + kAfterwards));
    ASSERT_EQ(reference.dialog, std::string("UnlockManager"));
    ASSERT_GT(reference.rewardPaid, 0.0);
    ASSERT_GT(reference.exp, 0);
    ASSERT_FALSE(reference.pendingLeft);

    const KillCase cases[] = {
        {"1 frame into the merge", "frames 1\n"},           {"6 frames into the merge", "frames 6\n"},
        {"12 frames into the merge", "frames 12\n"},        {"18 frames into the merge", "frames 18\n"},
        {"with the new-vehicle panel open", "advance 3\n"},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto profile = root.path() / ("killed-" + std::to_string(run++));
        RunThenKill(profile, std::string(kBoard) + c.untilKill);
        const auto after = Read(Play(profile, std::string("start\n") + kAfterwards));
        EXPECT_EQ(after.board, reference.board);
        EXPECT_EQ(after.exp, reference.exp);
        EXPECT_EQ(after.lastLevelUnlocked, reference.lastLevelUnlocked);
        EXPECT_EQ(after.dialog, std::string("UnlockManager")) << "the unpaid reward was not offered again";
        EXPECT_NEAR(after.rewardPaid, reference.rewardPaid, 1e-6);
        EXPECT_FALSE(after.pendingLeft);
    }
}

}  // namespace
}  // namespace convoy::driver
