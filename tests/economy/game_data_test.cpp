/*
 * Checks how GameData combines its tables with the player's saved levels. A percentage is the
 * row's UpgradeValue times the level held by PlayerData, and GetProfit gives the same product as a
 * compact Amount. The tables are moved in at construction, while levels are saved later through
 * PlayerData's static state, so PlayerData::Load runs first to clear what an earlier test left
 * there.
 */
#include "economy/game_data.h"

#include <gtest/gtest.h>

#include "core/data_table.h"
#include "economy/player_data.h"
#include "support/amount_matchers.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

TEST(GameData, TheSceneInstanceHoldsTheLoadedTables) {
    testing::TestEngine world;
    EXPECT_EQ(GameData::Instance(), nullptr);
    auto& object = world.engine.createObject("game data");
    const auto& data = object.addComponent<GameData>(LoadCatalogue(DataDirectory()));
    // ASSERT ends the test here on a mismatch, because the lines below dereference the pointer.
    ASSERT_EQ(GameData::Instance(), &data);
    EXPECT_EQ(GameData::Instance()->ItemDataGroup.GetDataItemWithLevel(30)->Level, 30);
    EXPECT_GE(GameData::Instance()->LevelData.GetMaxItemWithLevel(1), LevelData::MinMaxItem);
}

TEST(GameData, AnAbilityAddsItsValueForEveryLevelBought) {
    testing::TestServices services;
    PlayerData::Load();
    Catalogue catalogue;
    catalogue.EquipmentData = EquipmentGroupData({{.Id = AbilityId::IncreaseEarnCoins, .UpgradeValue = 2.5F},
                                                  {.Id = AbilityId::DiscountBuy, .UpgradeValue = 4000.0F}});
    const GameData data(std::move(catalogue));
    struct Case {
        AbilityId id;
        int level;
        float percents;
        Amount profit;
        const char* why;
    };
    const Case cases[] = {
        {AbilityId::IncreaseEarnCoins, 0, 0.0F, {0.0, 0}, "nothing bought yet"},
        {AbilityId::IncreaseEarnCoins, 4, 10.0F, {10.0, 0}, "value times level"},
        {AbilityId::DiscountBuy, 500, 2'000'000.0F, {2000.0, 1}, "the amount comes compact"},
        {AbilityId::IncreaseDamage, 3, 0.0F, {0.0, 0}, "an ability the table lacks adds nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The level is saved after data was built, so it has to be looked up at call time: 2.5
        // times 4 gives 10.
        PlayerData::SaveEquipmentUpgrade(static_cast<int>(c.id), c.level);
        EXPECT_EQ(data.GetEquipmentPercents(c.id), c.percents);
        // For DiscountBuy, 4000 times 500 is 2,000,000, which comes out as 2000 with unit 1, one
        // unit being a factor of 1000.
        EXPECT_THAT(data.GetProfit(c.id), testing::AmountIs(c.profit));
    }
}

// A stored level past the row's maximum (an edited or damaged save) counts as the maximum.
TEST(GameData, AStoredLevelBeyondTheMaximumCountsAsTheMaximum) {
    testing::TestServices services;
    PlayerData::Load();
    Catalogue catalogue;
    catalogue.EquipmentData =
        EquipmentGroupData({{.Id = AbilityId::IncreaseDamage, .UpgradeValue = 5.0F, .MaxLevel = 4},
                            {.Id = AbilityId::IncreaseCritRate, .UpgradeValue = 1.0F}});
    const GameData data(std::move(catalogue));
    PlayerData::SaveEquipmentUpgrade(static_cast<int>(AbilityId::IncreaseDamage), 400);
    PlayerData::SaveEquipmentUpgrade(static_cast<int>(AbilityId::IncreaseCritRate), 2'000'000'000);
    // The stored 400 counts as 4, and 4 times 5.0 is 20.
    EXPECT_FLOAT_EQ(data.GetEquipmentPercents(AbilityId::IncreaseDamage), 20.0F);
    // This row sets no MaxLevel, so LevelCeiling bounds the two billion; an UpgradeValue of 1.0
    // leaves the ceiling visible as the result.
    EXPECT_FLOAT_EQ(data.GetEquipmentPercents(AbilityId::IncreaseCritRate),
                    static_cast<float>(EquipmentData::LevelCeiling));
}

}  // namespace
}  // namespace convoy
