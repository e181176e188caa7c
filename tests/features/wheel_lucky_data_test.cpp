/*
 * Checks the weighted draw behind the lucky wheel and the loading of its table from JSON. The draw
 * is tested by counting many results against the weights, the loader with the shipped file and
 * with small broken tables written to a temporary directory. A broken table must throw a
 * DataTableError whose text names both the file and the fault.
 */
#include "features/wheel_lucky_data.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/data_table.h"
#include "platform/services.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy {
namespace {

TEST(WheelLuckyData, DrawsLandOnTheirSharesOfTheWeights) {
    testing::TestServices services;
    const std::vector<std::int32_t> weights{10, 20, 70};
    std::array<int, 3> seen{};
    constexpr int kDraws = 10'000;
    for (int i = 0; i < kDraws; ++i)
        ++seen[static_cast<std::size_t>(DrawWeighted(weights, platform::Dice()))];
    for (std::size_t i = 0; i < weights.size(); ++i) {
        SCOPED_TRACE("weight " + std::to_string(weights[i]));
        // The weights add up to 100, so weight / 100 is the expected share: weight 20 should give
        // 0.20 and passes with about 1,900 to 2,100 of the 10,000 draws.
        EXPECT_NEAR(static_cast<double>(seen[i]) / kDraws, weights[i] / 100.0, 0.01);
    }
}

TEST(WheelLuckyData, ASectorOfWeightZeroIsNeverDrawn) {
    testing::TestServices services;
    const std::vector<std::int32_t> weights{0, 5, 0, 5};
    for (int i = 0; i < 2'000; ++i) {
        const int drawn = DrawWeighted(weights, platform::Dice());
        ASSERT_TRUE(drawn == 1 || drawn == 3) << drawn;
    }
}

TEST(WheelLuckyData, TheShippedWheelLoadsWithEveryPrizeKind) {
    const WheelLuckyData data = WheelLuckyData::Load(DataDirectory() / WheelLuckyData::FileName);
    EXPECT_EQ(data.Size(), 5);
    // Casting the index to RewardId relies on the names in RewardString standing in the order of
    // the enum's values, from 0.
    for (std::size_t id = 0; id < RewardEnums::RewardString.size(); ++id)
        EXPECT_GT(data.QuantityOf(static_cast<RewardId>(id)), 0) << RewardEnums::RewardString[id];
}

TEST(WheelLuckyData, BrokenTablesAreRefusedNamingTheFault) {
    struct Case {
        const char* table;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"Id": "Diamonds", "Quantity": 5, "Percent": 10, "Icon": "a"},
             {"Id": "Diamonds", "Quantity": 9, "Percent": 10, "Icon": "b"}])",
         "entry 1: \"Id\" Diamonds is already on the wheel"},
        {R"([{"Id": "Diamonds", "Quantity": 5, "Percent": 0, "Icon": "a"},
             {"Id": "Box", "Quantity": 1, "Percent": 0, "Icon": "b"}])",
         "every \"Percent\" weight is 0"},
        {R"([{"Id": "Gold", "Quantity": 5, "Percent": 10, "Icon": "a"}])", "\"Id\""},
        {R"([{"Id": "Box", "Quantity": 1, "Percent": -1, "Icon": "a"}])", "\"Percent\""},
    };
    const testing::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto file = dir.write("wheel.json", c.table);
        try {
            WheelLuckyData::Load(file);
            // Reached only when Load returned without throwing; an exception of another type isn't
            // caught here and fails the test too.
            ADD_FAILURE() << "loaded";
        } catch (const DataTableError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("wheel.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace convoy
