/*
 * Loads bonus tables through BonusData::Load and checks both outcomes: the shipped table draws
 * only prizes that pay and have an icon, while a faulty table throws DataTableError. The faulty
 * tables are written as real files in a temporary directory, so the error text can be checked for
 * the file name as well as the fault.
 */
#include "features/bonus_data.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "support/temp_dir.h"

namespace convoy {
namespace {

TEST(BonusData, TheShippedBalloonOffersOnlyPrizesThatPay) {
    const BonusData data = BonusData::Load(DataDirectory() / BonusData::FileName);
    platform::Random dice;
    // The draws are random: a bad row holding a tenth of the weight would escape all 200 with a
    // chance of 0.9^200, less than one in a billion.
    for (int i = 0; i < 200; ++i) {
        const BonusId drawn = data.GetRandomBonus(dice);
        ASSERT_TRUE(BonusEnums::Pays(drawn)) << BonusEnums::BonusString[static_cast<std::size_t>(drawn)];
        EXPECT_NE(data.GetIcon(drawn), nullptr);
    }
}

TEST(BonusData, BrokenTablesAreRefusedNamingTheFault) {
    struct Case {
        const char* table;
        const char* message;
    };
    // Entries count from 0, and a row is checked even at weight 0: None at entry 1 is refused for
    // that alone.
    const Case cases[] = {
        {R"([{"BonusId": "RandomBox", "quantity": 2, "Icon": "a", "Percents": 10}])",
         "entry 0: \"BonusId\" RandomBox pays nothing"},
        {R"([{"BonusId": "FreeCash", "quantity": 30, "Icon": "a", "Percents": 50},
             {"BonusId": "None", "quantity": 1, "Icon": "b", "Percents": 0}])",
         "entry 1: \"BonusId\" None pays nothing"},
        {R"([{"BonusId": "FreeCash", "quantity": 30, "Icon": "a", "Percents": 0},
             {"BonusId": "X5Cash", "quantity": 150, "Icon": "b", "Percents": 0}])",
         "every \"Percents\" weight is 0"},
        {R"([{"BonusId": "Gold", "quantity": 5, "Icon": "a", "Percents": 10}])", "\"BonusId\""},
        {R"([{"BonusId": "FreeCash", "quantity": 0, "Icon": "a", "Percents": 10}])", "\"quantity\""},
        {R"([{"BonusId": "FreeCash", "quantity": 30, "Icon": "a", "Percents": -1}])", "\"Percents\""},
    };
    const testing::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto file = dir.write("bonus.json", c.table);
        try {
            BonusData::Load(file);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // tables are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const DataTableError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("bonus.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace convoy
