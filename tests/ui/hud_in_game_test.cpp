// The HUD in the assembled game: what it shows of the waves, where rewards fly to, and its tap effect.

#include <gtest/gtest.h>

#include <set>

#include "combat/enemy_manager.h"
#include "economy/player_data.h"
#include "features/level_player_manager.h"
#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// Compares x and y to within a thousandth and leaves z out.
bool SamePlace(platform::Vector3 a, platform::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

class HudInGame : public testing::GameHostFixture {
  protected:
    void SetUp() override {
        SkipFirstLesson();
        // A failed ASSERT inside StartGame returns only from StartGame, so the wrapper is what
        // stops SetUp before the HUD is looked up.
        ASSERT_NO_FATAL_FAILURE(StartGame());
        hud = UIGameManager::Instance();
        ASSERT_NE(hud, nullptr);
    }

    UIGameManager* hud = nullptr;
};

TEST_F(HudInGame, TheRoundAndHowFarItsWavesHaveGoneShowUnderTheTopBar) {
    const HudParts& parts = hud->Parts();
    ASSERT_TRUE(parts.text_wave);
    EXPECT_EQ(parts.text_wave->text(), "Wave 1");
    EXPECT_FLOAT_EQ(parts.bar_wave_progress->fillAmount(), 0.0f);

    PlayerData::LevelRound = 6;
    Run(30.0);  // the waves run: enemies come and die
    const EnemyManager& enemies = *EnemyManager::Instance();
    // The round is read again instead of expecting 6, so the check still holds if the round moves
    // on during the 30 seconds.
    EXPECT_EQ(parts.text_wave->text(), "Wave " + std::to_string(PlayerData::LevelRound));
    // Finished waves plus the destroyed share of the current one, over the number of the last
    // wave. In wave 2 of 4 with 5 of 10 enemies destroyed that is (1 + 0.5) / 4 = 0.375.
    const float want = (static_cast<float>(enemies.WaveLevel() - 1) +
                        static_cast<float>(enemies.Destroyed()) / static_cast<float>(enemies.TotalInWave())) /
                       static_cast<float>(enemies.LastWaveLevel());
    EXPECT_NEAR(parts.bar_wave_progress->fillAmount(), want, 1e-5);
}

TEST_F(HudInGame, LevelUpRewardsFlyToTheHudsHubs) {
    LevelPlayerManager& levelUp = *LevelPlayerManager::Instance();
    levelUp.Init(2);
    Run(0.5);
    ASSERT_TRUE(levelUp.IsOpen());
    levelUp.InteractClose();
    EXPECT_TRUE(SamePlace(levelUp.DiamondDisplay, hud->GetPositionHubDiamonds()));
    EXPECT_TRUE(SamePlace(levelUp.CoinDisplay, hud->GetPositionHubCoins()));
}

TEST_F(HudInGame, TheBuyButtonPlaysItsTapEffectAtItsPrice) {
    // Notes what is active before the press. An effect then counts whether the press creates an
    // object or switches on one that was already there inactive, because only the active state is
    // compared.
    std::set<const platform::SceneObject*> activeBefore;
    for (const auto& object : host.engine()->graph().objects()) {
        if (object->activeInHierarchy()) activeBefore.insert(object.get());
    }
    platform::Button* buy = platform::FindPressableButton(*host.engine(), "hud.buy");
    ASSERT_NE(buy, nullptr);
    buy->click();
    int effects = 0;
    // No engine step runs between the click and this search, so the effect has to be active and in
    // place as soon as click returns.
    for (const auto& object : host.engine()->graph().objects()) {
        if (object->activeInHierarchy() && !activeBefore.contains(object.get()) &&
            SamePlace(object->transform().position(), hud->PositionBox())) {
            ++effects;
        }
    }
    EXPECT_EQ(effects, 1);
}

}  // namespace
}  // namespace convoy
