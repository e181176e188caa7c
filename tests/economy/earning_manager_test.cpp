/*
 * Checks the running total of profit per second that registered vehicles bring in. Registering
 * adds a vehicle's profit times its upgrade factors, and unregistering takes out what that vehicle
 * added; an equipment bonus and two reward multipliers then raise the total. The multipliers are
 * globals and the upgrade counts are static player data, so both are reset around the cases that
 * use them. A newly saved equipment bonus has no effect until the UpdateEarningCoins event is
 * posted.
 */
#include "economy/earning_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "core/contains.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "support/worth.h"

namespace convoy {
namespace {

// The profit is counted in the given unit, and each upgrade multiplies it by perUpgrade.
ItemNodeData Vehicle(int level, float profit, int unit = 0, float perUpgrade = 2.0F) {
    ItemNodeData record;
    record.Level = level;
    record.ProfitPerSec = profit;
    record.ProfitPerSecUnit = unit;
    record.ProfitPerUpgradeCoefficient = perUpgrade;
    return record;
}

using testing::Worth;

class EarningManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::Load();
        Contains::MultiRewardFromCoins = 0.0F;
        Contains::MultiRewardFromLuckyWheel = 0.0F;
        auto& engine = tester.engine;
        engine.createObject("ActionEventDispatcher").addComponent<ActionEventDispatcher>();
        Catalogue catalogue;
        // One level of the ability is worth 10 per cent, so level 2 adds 20 per cent and level 5
        // adds 50.
        catalogue.EquipmentData =
            EquipmentGroupData({{.Id = AbilityId::IncreaseEarnCoins, .UpgradeValue = kPercentPerLevel}});
        engine.createObject("GameData").addComponent<GameData>(std::move(catalogue));
        ApplicationOutlets outlets;
        outlets.units = &units;
        engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        earning = &engine.createObject("EarningManager").addComponent<EarningManager>();
    }
    void TearDown() override {
        // These globals outlive the test, so a boost left here would raise the profit in whatever
        // test runs next.
        Contains::MultiRewardFromCoins = 0.0F;
        Contains::MultiRewardFromLuckyWheel = 0.0F;
    }

    double Profit() const { return Worth(earning->ProfitPerSec(), earning->ProfitUnit()); }
    // The count is kept for a level and not for a vehicle, so vehicles of that level registered
    // later share it.
    static void Upgrade(int level, int times) { PlayerData::SaveItemUpgradeProfitCoefficient(level, times); }
    // The level is saved before the event is posted; the other way round the manager would refresh
    // from the old level.
    static void BuyEarningBonus(int level) {
        PlayerData::SaveEquipmentUpgrade(static_cast<int>(AbilityId::IncreaseEarnCoins), level);
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
    }

    static constexpr float kPercentPerLevel = 10.0F;
    testing::TestServices services;
    testing::TestEngine tester;
    // Keys run one below the unit: unit 1 is written with the suffix under 0, K, and unit 2 with
    // the one under 1, M. Unit 0 has no suffix.
    Unit units{{{0, "K"}, {1, "M"}}};
    EarningManager* earning = nullptr;
};

TEST_F(EarningManagerTest, SumsTheVehiclesAtTheirLevelsUpgradeCounts) {
    struct Case {
        std::vector<ItemNodeData> vehicles;
        std::vector<std::pair<int, int>> upgrades;  // level, times
        double want;
        const char* why;
    };
    // Two vehicles of 5 with three doublings earn 2 * 5 * 8 = 80. In the mixed case 1.5 in unit 1
    // is 1500, doubled once to 3000, and the other vehicle adds 5.
    const Case cases[] = {
        {{}, {}, 0.0, "nobody earning"},
        {{Vehicle(1, 5.0F)}, {}, 5.0, "one vehicle"},
        {{Vehicle(1, 5.0F), Vehicle(1, 5.0F)}, {{1, 3}}, 80.0, "two of a level, three upgrades of 2x each"},
        {{Vehicle(1, 5.0F), Vehicle(2, 1.5F, 1)}, {{2, 1}}, 3005.0, "units mix, each level its own upgrades"},
        {{Vehicle(3, 600.0F, 2, 1.08F)}, {{3, 2}}, 600.0e6 * 1.08 * 1.08, "a fractional factor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testing::TestEngine fresh;
        PlayerData::Load();
        // Counts from the case before may still be stored, so the three levels the table uses are
        // cleared first.
        for (int level = 1; level <= 3; ++level) Upgrade(level, 0);
        // Upgrades have to be set before the vehicles register, because a vehicle's share is fixed
        // when it comes in.
        for (auto [level, times] : c.upgrades) Upgrade(level, times);
        auto& manager = fresh.engine.createObject("EarningManager").addComponent<EarningManager>();
        for (const auto& vehicle : c.vehicles) manager.RegisterData(vehicle);
        // The tolerance is one part in a million, as profits and factors are floats and 1.08F is
        // not exactly 1.08. For the empty case it is 0, so the result must be exactly 0.
        EXPECT_NEAR(Worth(manager.ProfitPerSec(), manager.ProfitUnit()), c.want, c.want * 1e-6);
    }
}

TEST_F(EarningManagerTest, RemovingOneOfTwoSameLevelVehiclesKeepsTheOther) {
    earning->RegisterData(Vehicle(4, 7.0F));
    earning->RegisterData(Vehicle(4, 7.0F));
    // This is a new record with equal fields, so a vehicle is matched by its data and not by its
    // identity.
    earning->UnRegisterData(Vehicle(4, 7.0F));
    EXPECT_EQ(earning->CountInMining(4), 1);
    EXPECT_DOUBLE_EQ(Profit(), 7.0);
}

TEST_F(EarningManagerTest, RemovingALevelNobodyEarnsWithChangesNothing) {
    earning->RegisterData(Vehicle(2, 9.0F));
    // Nobody earns at level 3, so the call must be ignored; subtracting its 9 would leave 0.
    earning->UnRegisterData(Vehicle(3, 9.0F));
    EXPECT_EQ(earning->CountInMining(2), 1);
    EXPECT_DOUBLE_EQ(Profit(), 9.0);
}

// The manager has to remember each share as it was added: 5 + 100 + 40 = 145. Within a level the
// oldest share leaves first, so the first removal takes 5 and the second 40. Working the share out
// again at removal would take 40 both times.
TEST_F(EarningManagerTest, AVehicleUpgradedWhileEarningTakesOutWhatItBroughtIn) {
    earning->RegisterData(Vehicle(1, 5.0F));
    earning->RegisterData(Vehicle(2, 100.0F));
    Upgrade(1, 3);  // level 1 now earns 40 a vehicle
    earning->RegisterData(Vehicle(1, 5.0F));
    EXPECT_DOUBLE_EQ(Profit(), 145.0);

    earning->UnRegisterData(Vehicle(1, 5.0F));  // the one that came in at 5
    EXPECT_DOUBLE_EQ(Profit(), 140.0);
    earning->UnRegisterData(Vehicle(1, 5.0F));
    EXPECT_DOUBLE_EQ(Profit(), 100.0);
    earning->UnRegisterData(Vehicle(2, 100.0F));
    // The comparison is exact because an empty sum must return to a plain 0 in unit 0, with no
    // rounding remainder.
    EXPECT_EQ(earning->ProfitPerSec(), 0.0);
    EXPECT_EQ(earning->ProfitUnit(), 0);
}

TEST_F(EarningManagerTest, TheEquipmentBonusAndTheBoostsRaiseTheRealProfit) {
    struct Case {
        int bonusLevel;
        float moreCash;
        float luckyWheel;
        double want;
        const char* why;
    };
    // The multipliers are added to 1 together before they are applied: in the last case 200 grows
    // by 50 per cent to 300, and 300 * (1 + 2 + 1) = 1200, not 300 * 3 * 2.
    const Case cases[] = {
        {0, 0.0F, 0.0F, 200.0, "base only"},
        {2, 0.0F, 0.0F, 240.0, "20 per cent of equipment"},
        {0, 2.0F, 0.0F, 600.0, "more cash triples"},
        {0, 0.0F, 1.5F, 500.0, "the wheel's bonus adds to the one"},
        {5, 2.0F, 1.0F, 1200.0, "bonus first, then both multipliers"},
    };
    // Registered once for all the cases, so the base must stay 200 and no bonus may build up on
    // the one before.
    earning->RegisterData(Vehicle(6, 200.0F));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Contains::MultiRewardFromCoins = c.moreCash;
        Contains::MultiRewardFromLuckyWheel = c.luckyWheel;
        BuyEarningBonus(c.bonusLevel);
        EXPECT_NEAR(Profit(), c.want, 1e-9);
    }
}

TEST_F(EarningManagerTest, TheBonusWaitsForItsRefreshEvent) {
    earning->RegisterData(Vehicle(6, 200.0F));
    PlayerData::SaveEquipmentUpgrade(static_cast<int>(AbilityId::IncreaseEarnCoins), 5);
    EXPECT_DOUBLE_EQ(Profit(), 200.0);
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
    EXPECT_DOUBLE_EQ(Profit(), 300.0);
}

TEST_F(EarningManagerTest, GetRealEarningAppliesTheSameBonusToAnyAmount) {
    BuyEarningBonus(1);
    // Set after the bonus event, so the multiplier has to be read when GetRealEarning is called.
    // The call rewrites the amount in place.
    Contains::MultiRewardFromCoins = 2.0F;
    Amount amount{500.0, 2};
    earning->GetRealEarning(amount);
    EXPECT_NEAR(Worth(amount.value, amount.unit), 500.0e6 * 1.1 * 3.0, 1.0);
}

TEST_F(EarningManagerTest, TheProfitTextIsCashWithTwoDecimalsAndTheUnit) {
    struct Case {
        ItemNodeData vehicle;
        const char* want;
    };
    // Decimals past the second are dropped and trailing zeros are not written, so 12.5 does not
    // become 12.50.
    const Case cases[] = {
        {Vehicle(1, 0.0F), "$0"},
        {Vehicle(1, 12.5F, 1), "$12.5K"},
        {Vehicle(1, 3.14159F, 2), "$3.14M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        earning->RegisterData(c.vehicle);
        EXPECT_EQ(earning->GetProfitPerSec(), c.want);
        // Taken out again so that the next text shows its own vehicle alone.
        earning->UnRegisterData(c.vehicle);
    }
}

}  // namespace
}  // namespace convoy
