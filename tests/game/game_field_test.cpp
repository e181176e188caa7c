/*
 * Plays the assembled game scene frame by frame to check that interface, board and fight share the
 * screen without getting in each other's way. Start stores a player and a full board, starts the
 * game and lets the loading screen fade; the tests then route touches, follow enemies or list what
 * is painted. World points are turned into screen points and back by the main camera. World y
 * grows upwards and screen y downwards, so comparisons change direction between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ads/banner_overlay.h"
#include "board/game_manager.h"
#include "combat/boss_enemy.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_manager.h"
#include "combat/enemy_templates.h"
#include "combat/wave_flow.h"
#include "core/application_language.h"
#include "core/pool_extension.h"
#include "economy/helper.h"
#include "features/setting_manager.h"
#include "game/game_host.h"
#include "game/wave_scene.h"
#include "platform/render/camera_rig.h"
#include "platform/render/scene_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_router.h"
#include "platform/ui/ui_rect.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::TouchPhase;

// The whole game scene, HUD over the field, for a player of a level with a board full of vehicles.
class GameField : public testing::GameHostFixture {
  protected:
    void Start(int playerLevel, int levelRound = 1) {
        services.prefs.setInt("PlayerLevel", playerLevel);
        SkipFirstLesson();
        services.prefs.setInt("PlayerLevelRound", levelRound);
        services.prefs.setInt("PlayerHighLevelRound", levelRound);
        // The bonus balloon takes the touches over the board wherever it flies; it has just been taken.
        services.prefs.setString("PlayerAppearCurrency", Helper::GetUtcTimeString());
        // Fills 4 columns by 5 rows with twenty different numbers, from 5 at (0, 0) to 5 + 3 + 16
        // = 24 at (3, 4). They are stored before StartGame so that the game comes up with them.
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 5; ++y)
                services.prefs.setInt("ItemStatic-" + std::to_string(x) + "-" + std::to_string(y),
                                      5 + x + 4 * y);
        }
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // The loading screen fades off the field.
        RunFrames(180);
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) host.step(kFrame);
    }
    platform::Vec2 ToScreen(float x, float y) const {
        return platform::MainCamera(*host.engine()).worldToScreen({x, y});
    }
    // Where the top bar ends, in the world: what lies above is under the interface.
    float TopBarLine() const { return platform::MainCamera(*host.engine()).screenToWorld({0.0f, 112.0f}).y; }
};

TEST_F(GameField, EveryCellTakesTheFingerAtEveryBoardSize) {
    std::set<int> rowsSeen;
    // Climbs the player levels until four different row counts have come up or level 30 is done;
    // if one is missing, the comparison at the end fails.
    for (int level = 1; level <= 30 && rowsSeen.size() < 4; ++level) {
        Start(level);
        const GameManager& board = *GameManager::Instance();
        if (!rowsSeen.insert(board.Rows()).second) {
            host.quit();
            continue;
        }
        platform::TouchRouter router;
        // With a pitch of 1 and a board scale of 1, `half` comes to 0.5 - 0.1 - 0.05 = 0.35, so
        // the four corner points lie 0.35 from the centre on both axes.
        const float pitch = board.GetPositionWithIndex(1, 0).x - board.GetPositionWithIndex(0, 0).x;
        // The cell's picture, a little inside its edges; the gap between cells is no part of it.
        const float half = pitch / 2.0f - 0.2f * board.BoardScale() / 2.0f - 0.05f;
        for (int x = 0; x < board.Columns(); ++x) {
            for (int y = 0; y < board.Rows(); ++y) {
                const platform::Vector3 centre = board.GetPositionWithIndex(x, y);
                for (const auto& [dx, dy] :
                     {std::pair{0.0f, 0.0f}, {-half, -half}, {half, -half}, {-half, half}, {half, half}}) {
                    router.route(*host.engine(), {TouchPhase::Down, ToScreen(centre.x + dx, centre.y + dy)});
                    EXPECT_EQ(router.owner(), platform::TouchRouter::Owner::World)
                        << board.Rows() << " rows: cell " << x << " " << y << " is under the interface at ("
                        << dx << ", " << dy << ")";
                    // Lifting the finger at the same place ends the touch, so the next point's
                    // owner is decided afresh.
                    router.route(*host.engine(), {TouchPhase::Up, ToScreen(centre.x + dx, centre.y + dy)});
                }
            }
        }
        const platform::Vector3 house = board.DeleteHousePosition();
        router.route(*host.engine(), {TouchPhase::Down, ToScreen(house.x, house.y)});
        EXPECT_EQ(router.owner(), platform::TouchRouter::Owner::World)
            << "the delete house is under a button";
        router.route(*host.engine(), {TouchPhase::Up, ToScreen(house.x, house.y)});
        host.quit();
    }
    EXPECT_EQ(rowsSeen, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(GameField, TheFightAtRoundSixIsHitOnlyInViewAndKeepsOverTheRoad) {
    Start(30, 6);
    ASSERT_EQ(GameManager::Instance()->Rows(), 5);
    const float line = TopBarLine();
    int hitsSeen = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        RunFrames(1);
        for (const EnemyBehaviour* enemy : host.engine()->findObjectsOfType<EnemyBehaviour>()) {
            if (!enemy->IsLive()) continue;
            const platform::Vector3 at = enemy->Position();
            if (enemy->IsHittable()) {
                ++hitsSeen;
                EXPECT_LT(at.y, line) << "hittable under the top bar";
            }
            // This holds for live enemies that can't be hit as well. The half span is added
            // because the edge counts, not the centre: an x of 2 with a half span of 0.5 needs a
            // road half width of 2.5.
            EXPECT_LE(std::abs(at.x) + EnemyHalfSpan(enemy->GetEnemyId()), WaveLayout::RoadHalfWidth + 1e-3f)
                << "off the road at x " << at.x;
        }
    }
    // Without a hittable enemy the check against the top bar would pass by having nothing to look
    // at.
    EXPECT_GT(hitsSeen, 0);
    host.quit();
}

TEST_F(GameField, TheBossRoamsAboveTheFrontRowOnTheBiggestBoard) {
    Start(30);
    EnemyManager& enemies = *EnemyManager::Instance();
    enemies.RefreshSateGame(false);
    platform::SceneObject* made = PoolExtension::GetPool(PoolEnums::PoolId::Boss_1, true);
    ASSERT_NE(made, nullptr);
    auto& boss = *made->getComponent<BossEnemy>();
    boss.Init(enemies, {0.0f, WaveLayout::SpawnCentreY, 0.0f});
    const float frontLine = enemies.Bounds().YFrontLine;
    ASSERT_GT(frontLine, GameManager::Instance()->GetPositionWithIndex(0, 0).y - 1.0f);
    const float reach = EnemyHalfSpan(EnemyEnums::EnemyId::Boss);
    // Two minutes of play at 60 frames a second, 7,200 steps. The test calls the boss's own update
    // and drawing after the host's step.
    for (int frame = 0; frame < 60 * 120; ++frame) {
        host.step(1.0 / 60);
        boss.IUpdate();
        boss.IRenderer();
        // Compares the boss's lower edge, with 0.2 to spare. ASSERT ends the test at the first bad
        // frame instead of reporting thousands.
        ASSERT_GT(boss.Position().y - reach, frontLine - 0.2f) << "the boss reached the front row";
    }
    host.quit();
}

TEST_F(GameField, TheHudStandsOverTheBannerAndUnderThePanels) {
    Start(30);
    platform::Engine& engine = *host.engine();
    // The banner ad owns the strip along the bottom edge: no HUD button may reach into it.
    const float bannerTop = platform::kFullScreen.height - BannerOverlay::BannerHeight();
    int hudButtons = 0;
    for (const platform::Button* button : engine.findObjectsOfType<platform::Button>()) {
        // rfind with position 0 tests for the prefix: it can match at the very start of the name
        // and nowhere else.
        if (button->name().rfind("hud.", 0) != 0) continue;
        const auto rect = button->hitRect();
        if (!rect) continue;
        ++hudButtons;
        EXPECT_LE(rect->top + rect->height, bannerTop + 1e-3f)
            << button->name() << " reaches under the banner";
    }
    // Guards against an empty check, should the prefix match no button or the buttons have no hit
    // area.
    EXPECT_GT(hudButtons, 5);

    // The new-wave banner comes up with a panel open: the panel's face is painted over it.
    UIGameManager& hud = *UIGameManager::Instance();
    hud.startRoutine(hud.EnableNewWave("Wave banner"));
    SettingManager::Instance()->EnableHud();
    RunFrames(30);
    platform::SceneRenderer renderer;
    const std::vector<const platform::DrawItem*> painted = renderer.build(engine).ordered();
    // Gives the place in painting order of the first text item that matches exactly, or -1. Later
    // items are painted over earlier ones, so the greater index is the one on top.
    const auto paintedAt = [&painted](const std::string& text) {
        for (std::size_t i = 0; i < painted.size(); ++i) {
            const auto* item = std::get_if<platform::TextItem>(&painted[i]->shape);
            if (item != nullptr && item->text == text) return static_cast<long>(i);
        }
        return -1L;
    };
    const long banner = paintedAt("Wave banner");
    const long panel = paintedAt(ApplicationLanguage::Text_label_settings);
    // Both must have been found first: a missing banner's -1 would be less than the panel's index
    // and pass the comparison.
    ASSERT_GE(banner, 0);
    ASSERT_GE(panel, 0);
    EXPECT_LT(banner, panel) << "the wave banner is painted over the open panel";
    host.quit();
}

}  // namespace
}  // namespace convoy
