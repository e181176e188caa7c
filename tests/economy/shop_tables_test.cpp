/*
 * Checks the loading of the equipment and diamond price tables, both from small JSON files written
 * to a temporary directory and from the data the game ships. One valid equipment row serves as the
 * pattern, and a broken table is made by changing a single field of it, so each refusal has one
 * cause. Loaders report a bad table by throwing DataTableError, while a missing diamond price is
 * only logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_table.h"
#include "economy/catalogue.h"
#include "economy/equipment_group_data.h"
#include "economy/item_diamond_prices.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace convoy {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;

constexpr const char* kRow =
    R"({"Ability": "increase_damage", "Currency": "Cash", "UpgradeValue": 5, "Price": 300, "PriceUnit": 0,
        "PriceCoefficient": 2, "UpgradeFromLevel": 2, "MaxLevel": 0, "Icon": "fx_hit"})";

// Returns kRow with one value replaced, where value is JSON text and so brings its own quotes for
// a string. The field is searched with its quotes, so "Price" does not stop at "PriceUnit". The
// old value runs from two characters after the name's colon, past the space, up to the next comma
// or brace: RowWith("Price", "0") turns 300 into 0. The field must exist in kRow, and its old
// value must hold no comma or brace.
std::string RowWith(const std::string& field, const std::string& value) {
    std::string row = kRow;
    const auto at = row.find("\"" + field + "\"");
    const auto colon = row.find(':', at);
    const auto end = row.find_first_of(",}", colon);
    return row.replace(colon + 2, end - colon - 2, value);
}

TEST(EquipmentTable, ReadsEachAbilityOnceWithItsPriceAndLimit) {
    TempDir dir;
    const auto file = dir.write("equipment.json",
                                std::string("[") + kRow + "," + RowWith("Ability", "\"discount_buy\"") + "]");
    const EquipmentGroupData table = EquipmentGroupData::Load(file);
    ASSERT_EQ(table.GetSize(), 2u);
    const EquipmentData* damage = table.GetData(AbilityId::IncreaseDamage);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->Currency, CurrencyId::Cash);
    EXPECT_FLOAT_EQ(damage->Price, 300.0F);
    EXPECT_EQ(damage->Icon, "fx_hit");
    // The row's MaxLevel of 0 means no limit, so the finite limit comes from LevelCeiling.
    EXPECT_EQ(damage->FiniteMaxLevel(), EquipmentData::LevelCeiling) << "no limit still stops somewhere";
    EXPECT_EQ(table.GetData(AbilityId::IncreaseCritRate), nullptr);
    // GetData takes an ability or a position; the explicit size_t selects the position, which
    // counts from 0 in file order. Both forms answer null for something the table does not hold.
    EXPECT_EQ(table.GetData(std::size_t{1})->Id, AbilityId::DiscountBuy);
    EXPECT_EQ(table.GetData(std::size_t{2}), nullptr);
}

TEST(EquipmentTable, ABadRowNamesTheFileTheEntryAndTheField) {
    struct Case {
        std::string rows;
        std::string problem;
    };
    // The limits lie close to values that load: a MaxLevel of 0 is fine in kRow but -3 is not, and
    // a PriceCoefficient of 2 passes where 0.5 is refused.
    const std::vector<Case> cases = {
        {RowWith("Ability", "\"none\""), "\"Ability\" must name an ability"},
        {RowWith("Ability", "\"fly\""), "\"Ability\""},
        {std::string(kRow) + "," + kRow, "increase_damage is listed twice"},
        {RowWith("Currency", "\"Lock\""), "\"Currency\""},
        {RowWith("Price", "0"), "\"Price\""},
        {RowWith("PriceCoefficient", "0.5"), "\"PriceCoefficient\""},
        {RowWith("MaxLevel", "-3"), "\"MaxLevel\""},
        {RowWith("UpgradeValue", "0"), "\"UpgradeValue\""},
        {RowWith("Icon", "\"\""), "\"Icon\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        TempDir dir;
        const auto file = dir.write("equipment.json", "[" + c.rows + "]");
        try {
            EquipmentGroupData::Load(file);
            // Reached only when the load did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const DataTableError& error) {
            EXPECT_THAT(error.what(), HasSubstr("equipment.json"));
            EXPECT_THAT(error.what(), HasSubstr("entry"));
            EXPECT_THAT(error.what(), HasSubstr(c.problem));
        }
    }
}

TEST(EquipmentTable, TheMultipliedRewardFileHoldsItsOneRowAndNothingElse) {
    const std::string reward = RowWith("Ability", "\"multi_reward_coins\"");
    TempDir dir;
    const EquipmentData row =
        EquipmentGroupData::LoadMultiReward(dir.write("multi_reward.json", "[" + reward + "]"));
    EXPECT_EQ(row.Id, AbilityId::MultiRewardCoins);
    EXPECT_FLOAT_EQ(row.UpgradeValue, 5.0F);
    // Three ways to break the one-row rule: a row for another ability, a second row after the
    // right one, and an empty list.
    for (const std::string& rows : {std::string(kRow), reward + "," + kRow, std::string()}) {
        SCOPED_TRACE(rows);
        try {
            EquipmentGroupData::LoadMultiReward(dir.write("multi_reward.json", "[" + rows + "]"));
            ADD_FAILURE() << "loaded";
        } catch (const DataTableError& error) {
            EXPECT_THAT(error.what(), HasSubstr("multi_reward.json"));
        }
    }
}

TEST(DiamondPrices, AMissingLevelIsLoggedAndReadsAsNoPrice) {
    TempDir dir;
    const auto file =
        dir.write("diamond_prices.json", R"([{"Level": 1, "Price": 8}, {"Level": 3, "Price": 14}])");
    std::vector<std::string> warnings;
    // The sink has to be in place before the load, since the warnings are logged while the table
    // is read. Each line is copied into a string because the view is only good during the call.
    const platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
    });
    const ItemDiamondPrices prices = ItemDiamondPrices::Load(file);
    EXPECT_EQ(prices.GetPrice(1), 8);
    EXPECT_EQ(prices.GetPrice(3), 14);
    EXPECT_EQ(prices.GetPrice(2), ItemDiamondPrices::NoPrice);
    EXPECT_EQ(prices.GetPrice(31), ItemDiamondPrices::NoPrice);
    // Levels run from 1 to 30, so two priced levels leave 28 warnings. They come in rising order,
    // which makes level 2 the first.
    ASSERT_EQ(warnings.size(), 28u);  // every level but 1 and 3
    EXPECT_THAT(warnings.front(), HasSubstr("diamond_prices.json"));
    EXPECT_THAT(warnings.front(), HasSubstr("\"Level\" 2"));
}

// Unlike a gap, these rows are errors: a price of 0 or below, a level priced twice, and level 31,
// one past the highest.
TEST(DiamondPrices, AFreeOrRepeatedLevelStopsTheLoad) {
    for (const std::string rows :
         {R"({"Level": 1, "Price": 0})", R"({"Level": 1, "Price": -1})",
          R"({"Level": 1, "Price": 3}, {"Level": 1, "Price": 4})", R"({"Level": 31, "Price": 3})"}) {
        SCOPED_TRACE(rows);
        TempDir dir;
        const auto file = dir.write("diamond_prices.json", "[" + rows + "]");
        const platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
        EXPECT_THROW(ItemDiamondPrices::Load(file), DataTableError);
    }
}

// A missing level does not stop ItemDiamondPrices::Load, so gaps in the shipped prices are looked
// for here level by level. The abilities are likewise looked up one at a time, because GetData
// answers null for an absent row.
TEST(ShippedShopTables, EveryLevelHasADiamondPriceAndEveryAbilityTheGameReadsARow) {
    const Catalogue catalogue = LoadCatalogue(DataDirectory());
    for (int level = 1; level <= MaxItemLevel; ++level) {
        EXPECT_GT(catalogue.ItemDiamondPrices.GetPrice(level), 0) << level;
    }
    for (AbilityId id :
         {AbilityId::IncreaseEarnCoins, AbilityId::DiscountBuy, AbilityId::DiscountUpgradeItems,
          AbilityId::IncreaseCritAmount, AbilityId::IncreaseCritRate, AbilityId::IncreaseDamage}) {
        EXPECT_NE(catalogue.EquipmentData.GetData(id), nullptr) << static_cast<int>(id);
    }
}

}  // namespace
}  // namespace convoy
