/*
 * Checks the JSON tables of the data directory from two sides. The shipped set is loaded once and
 * examined for complete levels, a growing board, fair boxes, worthwhile merges and numbers that
 * fit single precision. Then a temporary copy is damaged one file at a time, and LoadCatalogue has
 * to throw a DataTableError that names the file and the problem. Because one bad table stops the
 * load, the copy must be whole again before the next case.
 */
#include "economy/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "core/data_table.h"
#include "support/temp_dir.h"
#include "support/worth.h"

namespace convoy {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;

using testing::Worth;

// Loaded on the first call and shared read-only afterwards. A load error is therefore thrown
// inside the test that asks for the catalogue, not at program start, and the next caller tries the
// load again.
const Catalogue& Shipped() {
    static const Catalogue catalogue = LoadCatalogue(DataDirectory());
    return catalogue;
}

TEST(Catalogue, ShippedTablesCoverEveryLevel) {
    const Catalogue& c = Shipped();
    // Fatal, because the loop dereferences lookups that return null on an empty table.
    ASSERT_EQ(c.ItemDataGroup.Records().size(), static_cast<std::size_t>(MaxItemLevel));
    for (int level = 1; level <= MaxItemLevel; ++level) {
        SCOPED_TRACE(level);
        // The level is compared because a missing level would not give null: the lookup falls back
        // to the first record, which a null check would accept.
        EXPECT_EQ(c.ItemDataGroup.GetDataItemWithLevel(level)->Level, level);
        EXPECT_EQ(c.ItemDataGroup.GetDataItemWithLevel(level)->ItemPoolId, FirstItemPoolId + level - 1);
        EXPECT_NE(c.ItemNodeIdleImage.GetIcon(level), nullptr);
        EXPECT_NE(c.ItemMoving.GetIcon(level), nullptr);
        EXPECT_NE(c.NumberIcon.GetIcon(level), nullptr);
        // The shop table falls back to its first or last row, so here too only the level shows
        // that the row exists.
        EXPECT_EQ(c.ItemShopDetail.GetItem(level)->Level, level);
        // An unlisted level rewards 0, so a value above 0 proves that there is a row. Level 1 is
        // exempt from this.
        if (level > 1) {
            EXPECT_GT(c.ShareData.GetRewardValue(level), 0.0);
        }
    }
    // Starts at 2, the first level that can be reached by levelling up. GetReward answers unlisted
    // levels with the last row, hence the comparison of levels.
    for (int player = 2; player <= c.LevelData.GetMaxLevel(); ++player) {
        SCOPED_TRACE(player);
        EXPECT_EQ(c.RewardLevelup.GetReward(player)->Level, player);
    }
    // Walks the list of currency names and casts each index to an id, so a name added without a
    // picture fails here. This relies on the enum values running from 0 in step with the names.
    for (int id = 0; id < static_cast<int>(CurrencyEnums::CurrencyString.size()); ++id) {
        EXPECT_NE(c.CurrencyIcon.GetIconCurrency(static_cast<CurrencyId>(id)), nullptr) << id;
    }
    for (int id = 0; id < static_cast<int>(RewardEnums::RewardString.size()); ++id) {
        EXPECT_NE(c.RewardIcon.GetIcon(static_cast<RewardId>(id)), nullptr) << id;
    }
}

TEST(Catalogue, BoardGrowsFromFourCellsUpAndNeverShrinks) {
    const LevelData& levels = Shipped().LevelData;
    // Starting from the smallest allowed board makes the first level subject to the same check as
    // the later ones.
    int previous = LevelData::MinMaxItem;
    for (int level = 1; level <= levels.GetMaxLevel(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_GE(levels.GetMaxItemWithLevel(level), previous);
        previous = levels.GetMaxItemWithLevel(level);
        // The top level has nothing to rise to, so its experience may be 0.
        if (level < levels.GetMaxLevel()) {
            EXPECT_GT(levels.GetExpWithLevel(level), 0);
        }
    }
    // The loop would also accept a board that stays the same size throughout; this asks for growth
    // somewhere between the first and the last level.
    EXPECT_GT(previous, levels.GetMaxItemWithLevel(1)) << "levelling up must enlarge the board";
}

// Boxes only hold vehicles the player has already had, or the new-vehicle panel would be skipped.
TEST(Catalogue, BoxesHoldOnlyDiscoveredLevelsWithSomethingToDraw) {
    for (const RandomReward* table : {&Shipped().RandomReward, &Shipped().RandomTouchBox}) {
        ASSERT_EQ(table->Rows().size(), static_cast<std::size_t>(MaxItemLevel));
        for (const auto& row : table->Rows()) {
            SCOPED_TRACE(row.Level);
            // The percentages act as weights and need not add up to 100, but a sum of 0 would
            // leave nothing to draw.
            int total = 0;
            for (const auto& detail : row.Details) {
                EXPECT_LE(detail.ItemLevel, row.Level);
                total += detail.Percent;
            }
            EXPECT_GT(total, 0);
        }
    }
}

// Worth turns a mantissa and its unit into one plain number, so neighbouring levels can be
// compared across units. If a part earns 1 per second, two earn 2 and the merged vehicle must earn
// more than 2.2. Without that margin, merging would cost a player income or barely repay the
// effort. The price must rise with every level, while the circle time may stay equal.
TEST(Catalogue, MergedVehicleEarnsClearlyMoreThanItsTwoParts) {
    const auto& records = Shipped().ItemDataGroup.Records();
    for (std::size_t i = 1; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].Level);
        const double parts = 2.0 * Worth(records[i - 1].ProfitPerSec, records[i - 1].ProfitPerSecUnit);
        const double merged = Worth(records[i].ProfitPerSec, records[i].ProfitPerSecUnit);
        EXPECT_GT(merged, 1.1 * parts);
        EXPECT_GT(Worth(records[i].Prices, records[i].PricesUnit),
                  Worth(records[i - 1].Prices, records[i - 1].PricesUnit));
        EXPECT_GE(records[i].PerCircleTime, records[i - 1].PerCircleTime);
    }
}

// Mantissas stay small and the magnitude sits in the unit, so the single-precision powers the shop, the
// HUD and the earnings compute never overflow. No player can buy or upgrade past the point where the
// price exceeds every coin the game could ever pay out: a full board of the top vehicle, every
// multiplier a thousand times over, for a century.
TEST(Catalogue, SinglePrecisionPowersStayFiniteOverEveryReachableCount) {
    const auto& records = Shipped().ItemDataGroup.Records();
    const ItemNodeData& top = records.back();
    constexpr double kCells = 20.0;
    constexpr double kCentury = 100.0 * 365.0 * 86400.0;
    // The century is 3,153,600,000 seconds, so the ceiling comes to about 6.3e13 times what one
    // top vehicle earns per second.
    const double ceiling = kCells * Worth(top.ProfitPerSec, top.ProfitPerSecUnit) * 1000.0 * kCentury;
    // Gives the smallest count n at which base times coefficient to the power n reaches the
    // ceiling. With base 4, coefficient 2 and ceiling 1000, the logarithm of 250 to base 2 is
    // 7.97, rounded up to 8, and 4 * 256 = 1024. The coefficient must be above 1, as the logarithm
    // of 1 is 0.
    const auto reachable = [ceiling](double base, float coefficient) {
        return static_cast<int>(
            std::ceil(std::log(ceiling / base) / std::log(static_cast<double>(coefficient))));
    };
    // The largest float counts as a failure too, so a result that is merely pinned to the limit
    // does not pass.
    const auto finite = [](float value) {
        return std::isfinite(value) && value < std::numeric_limits<float>::max();
    };
    for (const ItemNodeData& record : records) {
        SCOPED_TRACE(record.Level);
        // Stricter than the loader, which accepts prices up to 1000000: a shipped value of 1000 or
        // more belongs in the next unit.
        EXPECT_LT(record.Prices, 1000.0F);
        EXPECT_LT(record.PricesUpgrade, 1000.0F);
        EXPECT_LT(record.ProfitPerSec, 1000.0F);

        const int purchases = reachable(Worth(record.Prices, record.PricesUnit), record.PricesCoefficient);
        // Both arguments are floats, so the power is computed in float and would overflow here
        // just as it would in the game.
        const float buy = std::pow(record.PricesCoefficient, static_cast<float>(purchases));
        EXPECT_TRUE(finite(buy));
        // The buy price is multiplied in its expanded form, up to a million times its compact mantissa.
        EXPECT_TRUE(finite(record.Prices * 1.0e6F * buy));

        const int upgrades =
            reachable(Worth(record.PricesUpgrade, record.PricesUnitUpgrade), record.PriceUpgradeCoefficient);
        const float upgrade = std::pow(record.PriceUpgradeCoefficient, static_cast<float>(upgrades));
        EXPECT_TRUE(finite(record.PricesUpgrade * 1.0e6F * upgrade));
        // Profit has its own coefficient but grows with the same upgrade count, so the count that
        // the upgrade price allows is the one to test. The product below covers the profit of a
        // whole circle, not of one second.
        const float profit = std::pow(record.ProfitPerUpgradeCoefficient, static_cast<float>(upgrades));
        EXPECT_TRUE(finite(record.ProfitPerSec * record.PerCircleTime * 1.0e6F * profit));
    }
}

// A copy of the shipped tables with one file replaced.
class BrokenCatalogue : public ::testing::Test {
  protected:
    // Works on a copy, so the shipped files are never written to. Only files with the .json
    // extension in the directory itself are taken.
    void SetUp() override {
        for (const auto& file : std::filesystem::directory_iterator(DataDirectory())) {
            if (file.path().extension() == ".json")
                std::filesystem::copy_file(file.path(), dir.path() / file.path().filename());
        }
    }
    TempDir dir;
};

// The baseline for the tests below: if the untouched copy did not load, their errors could come
// from the copying and not from the damage.
TEST_F(BrokenCatalogue, ShippedCopyLoads) { EXPECT_NO_THROW(LoadCatalogue(dir.path())); }

// A valid level 1 entry without its braces, so that a case can wrap it once or twice. The snippets
// replaced by OneVehicle must match this text to the letter, spaces included.
constexpr const char* kVehicle =
    R"("ItemPoolId": 38, "Level": 1, "PerCircleTime": 2.0, "ProfitPerSec": 1.0, "ProfitPerSecUnit": 0, "Exp": 1,
       "Prices": 4.0, "PricesUnit": 0, "PricesUpgrade": 16.0, "PricesUnitUpgrade": 0, "PricesCoefficient": 1.35,
       "PriceUpgradeCoefficient": 1.3, "ProfitPerUpgradeCoefficient": 1.08, "BuyFromLevel": 1)";

// Replaces the first match only. A snippet that does not occur makes find return npos and replace
// throw std::out_of_range, so a typing error cannot leave the entry silently unchanged. The quotes
// in a snippet matter: "Level" with both quotes does not match inside "BuyFromLevel".
std::string OneVehicle(const std::string& replace, const std::string& with) {
    std::string entry = kVehicle;
    entry.replace(entry.find(replace), replace.size(), with);
    return "[{" + entry + "}]";
}

TEST_F(BrokenCatalogue, MessagesNameTheFileAndTheField) {
    struct Case {
        const char* file;
        std::string content;
        const char* problem;
    };
    // A load reports one problem, so each entry is valid up to the field it tests. Replacing
    // "Level": 1 with itself keeps the vehicle valid and so reaches the check that the levels run
    // up to 30. Some limits come from a neighbour: after a board of 8 the range is 8..100, and an
    // experience of 0 is refused only once a higher level follows, which is why entry 1 reports
    // level 1. Two percentages of 2000000000 would add up to more than a 32-bit int holds, and the
    // limit per entry stops the first.
    const Case cases[] = {
        {"vehicles.json", OneVehicle("\"PerCircleTime\": 2.0", "\"PerCircleTime\": 1000000000"),
         R"(entry 0: "PerCircleTime" must be within 0.1..3600, got 1000000000)"},
        {"vehicles.json", OneVehicle("\"Exp\": 1,", "\"Exp\": 2000000000,"),
         R"(entry 0: "Exp" must be within 0..1000000, got 2000000000)"},
        {"vehicles.json", OneVehicle("\"PerCircleTime\": 2.0", "\"PerCircleTime\": 0"),
         R"(entry 0: "PerCircleTime" must be within 0.1..3600, got 0)"},
        {"vehicles.json", OneVehicle("\"Prices\": 4.0", "\"Prices\": -1"),
         R"(entry 0: "Prices" must be > 0 and at most 1000000, got -1)"},
        {"vehicles.json", OneVehicle("\"Exp\": 1,", ""), R"(entry 0: "Exp" is missing)"},
        {"vehicles.json", OneVehicle("\"ProfitPerSec\": 1.0", "\"ProfitPerSec\": \"fast\""),
         R"(entry 0: "ProfitPerSec" must be a number, got "fast")"},
        {"vehicles.json", OneVehicle("\"Level\": 1", "\"Level\": 31"),
         R"(entry 0: "Level" must be within 1..30, got 31)"},
        {"vehicles.json", OneVehicle("\"ItemPoolId\": 38", "\"ItemPoolId\": 24"),
         R"(entry 0: "ItemPoolId" must be within 38..38)"},
        {"vehicles.json", OneVehicle("\"PricesCoefficient\": 1.35", "\"PricesCoefficient\": 0.9"),
         R"(entry 0: "PricesCoefficient" must be >= 1 and at most 100, got 0.9)"},
        {"vehicles.json", OneVehicle("\"Level\": 1", "\"Level\": 1"),
         R"("Level" must run up to 30, stops at 1)"},
        {"vehicles.json", "[{" + std::string(kVehicle) + "}, {" + kVehicle + "}]",
         R"(entry 1: "Level" 1 is listed twice)"},
        {"levels.json",
         R"([{"Level": 1, "LevelUpExp": 5, "MaxItem": 6}, {"Level": 3, "LevelUpExp": 5, "MaxItem": 6}])",
         R"(entry 1: "Level" 3 leaves out 2)"},
        {"levels.json", R"([{"Level": 1, "LevelUpExp": 5, "MaxItem": 3}])",
         R"(entry 0: "MaxItem" must be within 4..100, got 3)"},
        {"levels.json",
         R"([{"Level": 1, "LevelUpExp": 5, "MaxItem": 8}, {"Level": 2, "LevelUpExp": 5, "MaxItem": 7}])",
         R"(entry 1: "MaxItem" must be within 8..100, got 7)"},
        {"levels.json",
         R"([{"Level": 1, "LevelUpExp": 0, "MaxItem": 8}, {"Level": 2, "LevelUpExp": 0, "MaxItem": 8}])",
         R"(entry 1: "LevelUpExp" of level 1 must be > 0 when a higher level follows, got 0)"},
        {"levels.json", R"([{"Level": 0, "LevelUpExp": 5, "MaxItem": 8}])",
         R"(entry 0: "Level" must be >= 1, got 0)"},
        {"random_reward.json", R"([{"Level": 1, "Details": [{"ItemLevel": 1, "Percent": -1}]}])",
         R"(entry 0: "Details" entry 0: "Percent" must be within 0..1000000, got -1)"},
        {"touch_box.json", R"([{"Level": 1, "Details": [{"ItemLevel": 31, "Percent": 1}]}])",
         R"(entry 0: "Details" entry 0: "ItemLevel" must be within 1..30, got 31)"},
        {"touch_box.json", R"([{"Level": 1, "Details": []}])",
         R"(entry 0: "Details" must be a non-empty list)"},
        {"touch_box.json",
         R"([{"Level": 1, "Details": [{"ItemLevel": 1, "Percent": 2000000000}, {"ItemLevel": 1, "Percent": 2000000000}]}])",
         R"(entry 0: "Details" entry 0: "Percent" must be within 0..1000000, got 2000000000)"},
        {"random_reward.json", R"([{"Level": 1, "Details": [{"ItemLevel": 1, "Percent": 1}]}])",
         R"("Level" must run up to 30, stops at 1)"},
        {"item_bars.json", R"([{"Level": 1, "Speed": 1.5, "Earning": 0, "Damage": 0}])",
         R"(entry 0: "Speed" must be within 0..1, got 1.5)"},
        {"currency_icons.json", R"([{"CurrencyId": "Gold", "Icon": "gold"}])",
         R"(entry 0: "CurrencyId" must be one of Diamonds, Coca, Cash, Ads, Lock, got "Gold")"},
        {"currency_icons.json", R"([{"CurrencyId": "Cash", "Icon": "cash"}])",
         R"("CurrencyId" Diamonds is missing)"},
        {"reward_icons.json", R"([{"Id": "Box", "Icon": "a"}, {"Id": "Box", "Icon": "b"}])",
         R"(entry 1: "Id" Box is listed twice)"},
        {"vehicle_images.json", R"([{"Level": 1, "Icon": ""}])",
         R"(entry 0: "Icon" must be a non-empty text)"},
        {"number_icons.json", R"([{"Id": 2, "Icon": "number_02"}])", R"(entry 0: "Id" 2 leaves out 1)"},
        {"discovery_rewards.json", R"([{"ItemLevel": 2, "ValueReward": -5, "UnitReward": 0}])",
         R"(entry 0: "ValueReward" must be >= 0 and at most 1000000, got -5)"},
        {"levelup_rewards.json",
         R"([{"Level": 2, "diamond_reward": 1, "coins_reward": 1, "coins_unit_reward": 0}])",
         R"("Level" must end at 40, the highest level of levels.json, ends at 2)"},
        {"levelup_rewards.json",
         R"([{"Level": 2, "diamond_reward": 1, "coins_reward": 1, "coins_unit_reward": 101}])",
         R"(entry 0: "coins_unit_reward" must be within 0..100, got 101)"},
        {"levels.json", "[", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.problem);
        // Saved before the overwrite and written back at the end of the loop, so that each case
        // breaks exactly one file. The checks in between do not leave the loop when they fail, so
        // the file is restored then as well.
        const auto original = testing::ReadBytes(dir.path() / c.file);
        const auto file = dir.write(c.file, c.content);
        try {
            LoadCatalogue(dir.path());
            // Reached only if the load returns normally; without it, a table accepted by mistake
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const DataTableError& error) {
            // The full path is part of the expected text, so the same problem reported for another
            // file does not match.
            EXPECT_THAT(error.what(), HasSubstr(file.string() + ": " + c.problem));
        }
        testing::WriteBytes(file, original);
    }
}

TEST_F(BrokenCatalogue, AMissingFileIsNamed) {
    const auto file = dir.path() / "touch_box.json";
    // The path is kept in a variable because the message must still name the file after it is
    // gone.
    std::filesystem::remove(file);
    try {
        LoadCatalogue(dir.path());
        ADD_FAILURE() << "no error";
    } catch (const DataTableError& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string() + ": cannot be opened"));
    }
}

}  // namespace
}  // namespace convoy
