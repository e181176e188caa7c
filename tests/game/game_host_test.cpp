/*
 * Starts the game through the host and checks that its managers exist, that the level table
 * reached the game's settings, and that an alert raised in the application comes out as a player
 * message.
 */
#include "game/game_host.h"

#include <gtest/gtest.h>

#include "core/application_language.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "economy/application_manager.h"
#include "economy/coca_manager.h"
#include "economy/diamond_manager.h"
#include "economy/earning_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"
#include "ui/message_manager.h"

namespace convoy {
namespace {

using GameHostTest = testing::GameHostFixture;

TEST_F(GameHostTest, TheGameSceneHoldsTheCatalogueTextsAndManagers) {
    StartGame();
    // ASSERT, since the level table is read through this pointer further down; the other managers
    // are merely looked for.
    ASSERT_NE(GameData::Instance(), nullptr);
    EXPECT_NE(ApplicationLanguage::Instance(), nullptr);
    EXPECT_NE(MessageManager::Instance(), nullptr);
    EXPECT_NE(EarningManager::Instance(), nullptr);
    EXPECT_NE(CocaManager::Instance(), nullptr);
    EXPECT_NE(DiamondManager::Instance(), nullptr);
    // The application manager read the player level table from the catalogue.
    const LevelData& levels = GameData::Instance()->LevelData;
    EXPECT_EQ(GameConfig::_MaxLevel, levels.GetMaxLevel());
    EXPECT_EQ(Contains::ExpNeedReach, levels.GetExpWithLevel(PlayerData::Level));
    host.quit();
}

TEST_F(GameHostTest, AlertsReachThePlayerThroughTheMessageLayer) {
    StartGame();
    host.application()->AlertNotEnoughCurrency(CurrencyId::Diamonds);
    EXPECT_TRUE(MessageManager::Instance()->IsEnableMessage());
    // The alert is followed twice: as a message now enabled and as the single entry in the
    // journal, which must hold nothing else.
    EXPECT_EQ(journal.TakeMessages(),
              std::vector<std::string>{ApplicationLanguage::Text_description_not_enough_diamonds});
    // An empty text would still match itself in the comparison above.
    EXPECT_FALSE(ApplicationLanguage::Text_description_not_enough_diamonds.empty());
    host.quit();
}

}  // namespace
}  // namespace convoy
