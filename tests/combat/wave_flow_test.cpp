/*
 * Checks what happens when a wave ends, either lost through an enemy in the death box or cleared
 * by the last kill. Both ends run as routines that pause the shooters, show banners, set the round
 * and make the manager ready again, and only one may run at a time. The fixture records banner
 * texts and shooter states in order, so a test triggers an end, lets it settle and reads the log,
 * the wallet and the stored rounds.
 */
#include "combat/wave_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_test_scene.h"
#include "combat/wave_texts.h"
#include "core/application_language.h"
#include "economy/application_manager.h"
#include "economy/unit.h"
#include "platform/physics/collider_2d.h"
#include "platform/transform.h"
#include "support/enemy_field.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;
using testing::EnemyField;
using testing::Entry;

// Amounts are a value and a unit, each unit worth a thousand of the one below.
struct PenaltyCase {
    Amount balance;
    Amount wantPenalty;
    Amount wantLeft;
    const char* why;
};
// In the second case 2 % of 5000 in unit 1 is 100 in unit 1. What is left, 4900 thousands, is
// written as 4,900,000 in unit 0, so the penalty and the balance differ in form.
const PenaltyCase kPenalties[] = {
    {{1000, 0}, {20, 0}, {980, 0}, "2 % of a plain balance"},
    {{5000, 1}, {100, 1}, {4'900'000, 0}, "taken in the balance's unit, left in expanded form"},
    {{0, 0}, {0, 0}, {0, 0}, "nothing to lose"},
};

TEST(WaveFlow, ALostWaveCostsTwoPerCentOfTheCoins) {
    for (const auto& c : kPenalties) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        testing::TestEngine world;
        testing::HoldCoins({c.balance.value, c.balance.unit});
        EXPECT_EQ(WaveFlow::TakeWavePenalty(), c.wantPenalty);
        EXPECT_EQ(Wallet::Coins(), c.wantLeft);
        EXPECT_FALSE(Wallet::HasUnsaved()) << "saved at once";
    }
}

// Records the banners and holds each for one frame, as a HUD's animation would for longer.
class RecordingBanner : public IWaveBanner {
  public:
    // The text is logged before the wait, so the log keeps the order in which the banners began.
    // The strings come by value because a coroutine's frame then owns them across the suspension.
    platform::Routine EnableGameOver(std::string title, std::string description) override {
        shown.push_back(title + " / " + description);
        co_await platform::NextFrame{};
    }
    platform::Routine EnableNewWave(std::string title) override {
        shown.push_back(title);
        co_await platform::NextFrame{};
    }
    std::vector<std::string> shown;
};

// The banner texts in English for one test.
class EnglishWaveTexts {
  public:
    // The texts are static and shared with the other tests in the program, so the old ones are
    // kept before being overwritten. {0} and {1} are the places the flow fills in.
    EnglishWaveTexts()
        : kept_{ApplicationLanguage::Text_description_wave_failed,
                ApplicationLanguage::Text_description_wave_lost,
                ApplicationLanguage::Text_description_new_wave} {
        ApplicationLanguage::Text_description_wave_failed = "Wave {0} broke through!";
        ApplicationLanguage::Text_description_wave_lost = "lost {0}%: -{1}";
        ApplicationLanguage::Text_description_new_wave = "Wave {0}";
    }
    ~EnglishWaveTexts() {
        ApplicationLanguage::Text_description_wave_failed = kept_[0];
        ApplicationLanguage::Text_description_wave_lost = kept_[1];
        ApplicationLanguage::Text_description_new_wave = kept_[2];
    }
    // A copy would put the old texts back when it dies, while the first object is still in use.
    EnglishWaveTexts(const EnglishWaveTexts&) = delete;
    EnglishWaveTexts& operator=(const EnglishWaveTexts&) = delete;

  private:
    std::string kept_[3];
};

// One wave level of three viruses at round 4, so killing three clears the whole round. The flow
// calls into the banner and the shooter log during later frames, which is why they are members and
// not locals of the constructor.
class WaveFlowScene : public ::testing::Test {
  protected:
    explicit WaveFlowScene(int round = 4) : field({{1, {Entry(1, EnemyId::Virus, 3, false)}, 3}}, round) {
        ApplicationOutlets outlets;
        outlets.units = &units;
        field.engine().createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        field.flow().SetBanner(&banner);
        field.flow().SetShooterState([this](int state) { shooter.push_back(state); });
    }

    // Runs frames until neither end-of-wave routine runs.
    void settle() {
        // At most 20 frames, 2 s of game time, so a routine that does not finish shows up in the
        // expectations instead of hanging the test.
        for (int i = 0; i < 20 && field.flow().IsGameOverLoading(); ++i) field.step(0.1);
    }

    // Moves the live enemy onto the death box; the physics pass reports it.
    void intoDeathBox(EnemyBehaviour& enemy) {
        field.place(enemy, {0.0f, WaveLayout::DeathBoxY, 0.0f});
        // A step of zero length runs the physics pass without game time, so the spawn timer does
        // not advance in the meantime.
        field.step(0.0);
    }

    EnglishWaveTexts texts;
    EnemyField field;
    Unit units{{{0, "K"}}};
    RecordingBanner banner;
    std::vector<int> shooter;
};

TEST_F(WaveFlowScene, AnEnemyInTheDeathBoxLosesTheWaveAndRestartsBelowTheHighestRound) {
    testing::HoldCoins({1000.0, 0});
    // The player is at round 4, below the highest round 6, so even a lost wave leads on to round
    // 5. The highest round itself stays, and 2 % of 1000 coins is 20.
    PlayerData::HighLevelRound = 6;
    field.spawnUntil(2);
    intoDeathBox(field.enemy(0));
    EXPECT_TRUE(field.flow().IsGameOverLoading());
    EXPECT_EQ(field.manager().Size(), 0) << "everything on screen is cleared";
    EXPECT_FALSE(field.manager().Ready());

    settle();
    EXPECT_DOUBLE_EQ(Wallet::Coins().value, 980.0);
    EXPECT_EQ(PlayerData::LevelRound, 5);
    EXPECT_EQ(field.services.prefs.getInt(PlayerData::KeyLevelRound), 5);
    EXPECT_EQ(PlayerData::HighLevelRound, 6);
    ASSERT_EQ(banner.shown.size(), 2u);
    EXPECT_EQ(banner.shown[0], "Wave 4 broke through! / lost 2%: -$20");
    EXPECT_EQ(banner.shown[1], "Wave 5");
    EXPECT_EQ(shooter, (std::vector<int>{0, 0, 1})) << "paused by both routines, released at the end";
    EXPECT_TRUE(field.manager().Ready());
    EXPECT_EQ(field.manager().WaveLevel(), 1);
}

TEST_F(WaveFlowScene, LosingAtTheFirstRoundKeepsIt) {
    // The fixture starts at round 4, so both rounds are set back to 1. A loss here must neither
    // drop to round 0 nor move up.
    PlayerData::LevelRound = 1;
    PlayerData::HighLevelRound = 1;
    field.flow().EnableGameOver();
    settle();
    EXPECT_EQ(PlayerData::LevelRound, 1);
}

TEST_F(WaveFlowScene, TheLastEnemyOfTheRoundInTheDeathBoxClearsItInsteadOfLosing) {
    testing::HoldCoins({1000.0, 0});
    field.spawnUntil(3);
    field.run(1.0);
    // Makes sure no virus is still owed; otherwise the third one would not be the last of the
    // round.
    ASSERT_EQ(field.manager().SpawnedInWave(), 3);
    field.enemy(0).AlterDestroy();
    field.enemy(0).AlterDestroy();
    // Removing the last virus completes the round first and starts the next-wave routine. The
    // game-over call that follows finds that routine running and does nothing, so there is no
    // penalty and no failure banner.
    intoDeathBox(field.enemy(0));
    settle();
    EXPECT_EQ(PlayerData::LevelRound, 5) << "the round was cleared";
    EXPECT_DOUBLE_EQ(Wallet::Coins().value, 1000.0) << "the game-over call found the next wave loading";
    EXPECT_EQ(banner.shown, (std::vector<std::string>{"Wave 5"}));
}

TEST_F(WaveFlowScene, OnlyOneEndOfWaveRoutineRunsAtATime) {
    // The first call wins and the next two are dropped, hence a single banner. It says wave 4
    // because calling the flow directly does not raise the round.
    field.flow().EnableNextGame();
    field.flow().EnableGameOver();
    field.flow().EnableNextGame();
    settle();
    EXPECT_EQ(banner.shown, (std::vector<std::string>{"Wave 4"}));
    field.flow().EnableGameOver();
    EXPECT_TRUE(field.flow().IsGameOverLoading()) << "free again once the first ended";
}

TEST_F(WaveFlowScene, OnlyEnemiesSetTheDeathBoxOff) {
    // The crate has a collider and sits right on the death box, so the only thing that sets it
    // apart is that it is no enemy.
    platform::SceneObject& crate = field.engine().createObject("crate");
    crate.addComponent<platform::BoxCollider2D>(platform::Vector2{0.5f, 0.5f});
    crate.transform().setPosition({0.0f, WaveLayout::DeathBoxY, 0.0f});
    field.step(0.0);
    EXPECT_FALSE(field.flow().IsGameOverLoading());
}

// The board gains rows upward as the player levels, taking its front row, where the shots start, up the
// road. An enemy below that row is out of every gun's reach, so the death box must keep just under it.
TEST(WaveFlow, TheDeathBoxKeepsUnderTheFrontRowAsTheBoardGrows) {
    const struct {
        int playerLevel;
        int rows;
    } kBoards[] = {{1, 2}, {16, 5}};
    for (const auto& c : kBoards) {
        SCOPED_TRACE(c.playerLevel);
        testing::BoardScene scene;
        // The level is stored before Start, so the board comes up with the rows of that level.
        scene.prefs().setInt(PlayerData::KeyLevel, c.playerLevel);
        GameManager& board = scene.Start();
        ASSERT_EQ(board.Rows(), c.rows);
        BuildWaveScene(scene.engine());
        scene.Frames(2);
        const platform::SceneObject& box = WaveFlow::Instance()->trigger_collider_box_death->sceneObject();
        // The expected height is worked out from the board's own front row, so a box left at a
        // fixed height could not fit both 2 and 5 rows.
        EXPECT_FLOAT_EQ(box.transform().position().y,
                        board.GetPositionWithIndex(0, 0).y - WaveFlow::DeathBoxBelowFrontRow);
    }
}

}  // namespace
}  // namespace convoy
