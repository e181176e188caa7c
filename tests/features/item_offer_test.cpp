/*
 * Checks how shop offers are computed from the catalogue tables and the stored player data.
 * MakeItemOffer and MakeEquipmentOffer give snapshots: a test stores levels or purchase counts
 * first, then makes the offer, and makes another after a change. Prices are Amounts, a value with
 * a unit that stands for a power of 1000, so values can be compared directly only at equal units.
 * The later tests pay with held diamonds to show that the unit counts in the wallet too.
 */
#include "features/item_offer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data_table.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/equipment_offer.h"
#include "features/shop_prices.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

class ItemOfferTest : public ::testing::Test {
  protected:
    // The services member is constructed before SetUp runs, so the player data is read from the
    // test's own store.
    void SetUp() override { PlayerData::Load(); }

    // Stores the ability level directly, without any payment or check against a maximum.
    void Buy(AbilityId id, int level) { PlayerData::SaveEquipmentUpgrade(static_cast<int>(id), level); }

    testing::TestServices services;
    // A copy for each test and not const, so a test may replace a single table without touching
    // the others.
    Catalogue tables = LoadCatalogue(DataDirectory());
};

TEST_F(ItemOfferTest, TheTwoHighestLevelsReachedCostDiamondsLowerOnesCoinsHigherOnesAreHidden) {
    struct Case {
        int reached;
        int firstDiamond;
    };
    // The first diamond level is one below the level reached, but not below 1: 10 gives 9 and 2
    // gives 1, while 1 has no lower level and stays at 1.
    for (const Case c : {Case{10, 9}, Case{1, 1}, Case{2, 1}, Case{30, 29}}) {
        SCOPED_TRACE(c.reached);
        PlayerData::LastLevelUnlocked = c.reached;
        for (int level = 1; level <= MaxItemLevel; ++level) {
            SCOPED_TRACE(level);
            const ItemOffer offer = MakeItemOffer(tables, level, CurrencyId::Cash);
            // With 10 reached, level 8 costs coins, 9 and 10 cost diamonds, and 11 is hidden.
            const char* expected =
                level > c.reached ? "hidden" : (level >= c.firstDiamond ? "diamonds" : "coins");
            EXPECT_EQ(offer.PaymentName(), expected);
            EXPECT_EQ(offer.IsCanBuy(), level <= c.reached);
        }
    }
}

TEST_F(ItemOfferTest, EachPurchaseGrowsThePriceByTheCoefficientAfterTheDiscount) {
    PlayerData::LastLevelUnlocked = 10;
    // Five levels at 2.5 make 12.5 per cent, which the offer carries as the fraction 0.125.
    Buy(AbilityId::DiscountBuy, 5);  // 2.5 per level
    const ItemNodeData& item = *tables.ItemDataGroup.GetDataItemWithLevel(4);
    for (int purchases : {0, 1, 7}) {
        SCOPED_TRACE(purchases);
        PlayerData::SaveItemProfitCoefficient(4, purchases);
        const ItemOffer offer = MakeItemOffer(tables, 4, CurrencyId::Cash);
        // Both sides are written out in full, because growth may move the offer's price into a
        // higher unit. With 0 purchases the power is 1 and only the discount remains. The
        // tolerance is relative, since the prices can be large.
        const double expected = item.Prices * (1.0 - 0.125) * std::pow(item.PricesCoefficient, purchases) *
                                std::pow(1000.0, item.PricesUnit);
        EXPECT_NEAR(offer.price.value * std::pow(1000.0, offer.price.unit), expected, expected * 1e-6);
        EXPECT_DOUBLE_EQ(offer.discount_prices, 0.125);
    }
    EXPECT_EQ(DiscountText(0.125), "-12.50%");
}

TEST_F(ItemOfferTest, AnUpgradeRaisesEarningAndDamageByTheirCoefficients) {
    PlayerData::LastLevelUnlocked = 5;
    const ItemOffer before = MakeItemOffer(tables, 3, CurrencyId::Cash);
    PlayerData::SaveItemUpgradeProfitCoefficient(3, 1);
    // A second offer is needed, as the first keeps the figures from before the upgrade. The ratios
    // below compare bare values, which holds while both offers are in the same unit.
    const ItemOffer after = MakeItemOffer(tables, 3, CurrencyId::Cash);
    const ItemNodeData& item = *tables.ItemDataGroup.GetDataItemWithLevel(3);
    const BulletsData& bullet = tables.BulletsData.GetBullets(3);
    EXPECT_NEAR(after.price_earning.value, before.price_earning.value * item.ProfitPerUpgradeCoefficient,
                1e-4);
    EXPECT_NEAR(after.damage_bullets.value, before.damage_bullets.value * bullet.DamageCoefficient, 1e-4);
    EXPECT_NEAR(after.price_upgrade.value, before.price_upgrade.value * item.PriceUpgradeCoefficient, 1e-4);
}

TEST_F(ItemOfferTest, NoDiscountEverMakesAPriceFreeOrNegative) {
    PlayerData::LastLevelUnlocked = 10;
    Buy(AbilityId::DiscountBuy, 20);  // 800 per cent by the table below
    // 20 levels at 40 make 800 per cent, and one level at 500 makes 500. Unlimited, the first
    // would multiply the price by 1 - 8, that is -7.
    tables.EquipmentData =
        EquipmentGroupData({{.Id = AbilityId::DiscountBuy, .UpgradeValue = 40.0F},
                            {.Id = AbilityId::DiscountUpgradeItems, .UpgradeValue = 500.0F}});
    Buy(AbilityId::DiscountUpgradeItems, 1);
    const ItemOffer offer = MakeItemOffer(tables, 5, CurrencyId::Cash);
    // The limit has to stay strictly below 1, because a discount of exactly 1 would already make
    // the item free.
    EXPECT_LT(offer.discount_prices, 1.0);
    EXPECT_LT(offer.discount_upgrade_prices, 1.0);
    EXPECT_GT(offer.price.value, 0.0);
    EXPECT_GT(offer.price_upgrade.value, 0.0);
}

TEST_F(ItemOfferTest, AnAbilityTheTableLacksReadsAsNoDiscount) {
    PlayerData::LastLevelUnlocked = 10;
    // The bought level stays in the player data, but there is no row to give it a value, so level
    // 7 counts for nothing.
    tables.EquipmentData = EquipmentGroupData();
    Buy(AbilityId::DiscountBuy, 7);
    const ItemOffer offer = MakeItemOffer(tables, 3, CurrencyId::Cash);
    EXPECT_EQ(offer.discount_prices, 0.0);
    EXPECT_EQ(offer.discount_upgrade_prices, 0.0);
}

TEST_F(ItemOfferTest, ALevelWithoutADiamondPriceCannotBeBoughtWithDiamonds) {
    PlayerData::LastLevelUnlocked = 10;
    // Only level 9 has a row. Level 10 is also reached and also sold for diamonds, so the missing
    // price is the one thing that sets them apart.
    tables.ItemDiamondPrices = ItemDiamondPrices({{9, 30}});
    const ItemOffer priced = MakeItemOffer(tables, 9, CurrencyId::Cash);
    const ItemOffer missing = MakeItemOffer(tables, 10, CurrencyId::Cash);
    EXPECT_TRUE(priced.IsCanBuy());
    EXPECT_EQ(missing.price_diamonds, ItemDiamondPrices::NoPrice);
    EXPECT_FALSE(missing.IsCanBuy()) << "a missing price must not read as free";
    // The offer does not fall back to coins when the diamond price is missing.
    EXPECT_EQ(missing.PaymentName(), "diamonds");
}

TEST_F(ItemOfferTest, GrownPricesStayFiniteHoweverManyTimesTheyGrow) {
    // Ten to the millionth power is far beyond a double, whose limit is near 1.8e308, so the
    // growth has to be carried into the unit while the value stays small.
    const Amount huge = GrownPrice({300.0, 0}, 10.0, 1'000'000);
    EXPECT_TRUE(std::isfinite(huge.value));
    EXPECT_GT(huge.unit, 50);
    // No growth must return the very same amount, hence the exact comparison.
    EXPECT_EQ(GrownPrice({300.0, 0}, 2.0, 0), (Amount{300.0, 0}));
}

TEST(EquipmentOffer, OnlyAbilitiesWithAnEffectAreSoldAndEachPostsWhatItChanges) {
    for (AbilityId id : {AbilityId::None, AbilityId::MultiRewardCoins, AbilityId::DiscountUpgradeFood,
                         AbilityId::IncreaseEarnFood}) {
        EXPECT_FALSE(HasEffect(id)) << static_cast<int>(id);
    }
    EXPECT_EQ(EffectEvent(AbilityId::IncreaseEarnCoins), ActionEnums::ActionID::UpdateEarningCoins);
    EXPECT_EQ(EffectEvent(AbilityId::DiscountBuy), ActionEnums::ActionID::UpdateDiscountBuy);
    // Damage, critical rate and critical amount share one event, so a single refresh covers all
    // three.
    EXPECT_EQ(EffectEvent(AbilityId::IncreaseDamage), ActionEnums::ActionID::RefreshEquipmentData);
    EXPECT_EQ(EffectEvent(AbilityId::IncreaseCritRate), ActionEnums::ActionID::RefreshEquipmentData);
    EXPECT_EQ(EffectEvent(AbilityId::IncreaseCritAmount), ActionEnums::ActionID::RefreshEquipmentData);
}

// A diamond price written with a unit is that many thousands of diamonds, not its bare mantissa.
TEST(EquipmentOffer, ADiamondPriceKeepsItsUnit) {
    testing::TestServices services;
    testing::TestEngine world;
    PlayerData::Load();
    const EquipmentData row{.Id = AbilityId::IncreaseCritRate,
                            .Currency = CurrencyId::Diamonds,
                            .UpgradeValue = 1.0F,
                            .Price = 1.5F,
                            .PriceUnit = 1,
                            .PriceCoefficient = 1.0F};
    // 1.5 at unit 1 is 1500 diamonds. Read as a bare 1.5, it would be covered by the 1000 held
    // first; with 1600 the payment leaves 100.
    const EquipmentOffer offer = MakeEquipmentOffer(row);
    testing::HoldDiamonds(1000);
    EXPECT_FALSE(Wallet::Covers(CurrencyId::Diamonds, offer.price_real_upgrade));
    EXPECT_FALSE(Wallet::Pay(CurrencyId::Diamonds, offer.price_real_upgrade));
    testing::HoldDiamonds(1600);
    EXPECT_TRUE(Wallet::Pay(CurrencyId::Diamonds, offer.price_real_upgrade));
    EXPECT_EQ(Wallet::Diamonds(), 100);
}

TEST(EquipmentOffer, PriceGrowsPerLevelAndTheMaximumClosesTheRow) {
    testing::TestServices services;
    PlayerData::Load();
    const EquipmentData row{.Id = AbilityId::IncreaseDamage,
                            .UpgradeValue = 5.0F,
                            .Price = 300.0F,
                            .PriceCoefficient = 2.0F,
                            .UpgradeFromLevel = 3,
                            .MaxLevel = 4};
    PlayerData::SaveEquipmentUpgrade(static_cast<int>(row.Id), 2);
    EquipmentOffer offer = MakeEquipmentOffer(row);
    // Two levels bought: 300 doubled twice is 1200, and the profit is 5 for each level, 10 in all.
    EXPECT_EQ(offer.price_real_upgrade, (Amount{1200.0, 0}));
    EXPECT_EQ(offer.profit_upgrade, (Amount{10.0, 0}));
    EXPECT_FALSE(offer.IsOpenFor(2)) << "below the player level it needs";
    EXPECT_TRUE(offer.IsOpenFor(3));
    PlayerData::SaveEquipmentUpgrade(static_cast<int>(row.Id), 4);
    // The earlier offer still describes level 2, so it is made again once level 4 is stored. At
    // the maximum no player level opens the row, not even 99.
    offer = MakeEquipmentOffer(row);
    EXPECT_TRUE(offer.IsMax());
    EXPECT_FALSE(offer.IsOpenFor(99));
}

}  // namespace
}  // namespace convoy
