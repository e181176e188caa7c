/*
 * Writes mission tables as JSON into a temporary directory, loads them and checks both a good
 * table and broken ones. Entry wraps level records such as kLevel into one mission object; the
 * tests join such objects into an array, write it as missions.json and pass the path to
 * MissionTables::Load. One test reads the parsed missions back, the other expects a DataTableError
 * whose text holds both the file name and the offending field.
 */
#include "features/mission_data.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "support/temp_dir.h"

namespace convoy {
namespace {

// levels goes between the square brackets unchanged, so several levels must arrive already joined
// by commas. daily is pasted without quotes and has to be a bare JSON literal, true or false.
std::string Entry(const std::string& id, const std::string& levels, const char* daily = "true") {
    return R"({"MissionId": ")" + id + R"(", "Daily": )" + daily +
           R"(, "Icon": "mission_merge", "Levels": [)" + levels + "]}";
}

const std::string kLevel =
    R"({"PlayerLevelUnlock": 3, "QuantityTarget": 5, "LevelTarget": 0, "Rewards": [{"RewardId": "Diamonds", "Value": 2}]})";

TEST(MissionTablesLoad, ReadsLevelsInOrderAndSplitsDailyFromStanding) {
    testing::TempDir dir;
    const std::string cash =
        R"({"PlayerLevelUnlock": 3, "QuantityTarget": 9, "LevelTarget": 0, "Rewards": [{"RewardId": "Cash", "Value": 2, "Unit": 1}]})";
    // merge keeps the default "true" and lands in DailyQuest; tap_item passes "false" and lands in
    // StandingMissions.
    const auto file = dir.write("missions.json", "[" + Entry("merge", kLevel + ", " + cash) + ", " +
                                                     Entry("tap_item", kLevel, "false") + "]");
    const MissionTables tables = MissionTables::Load(file);
    ASSERT_EQ(tables.DailyQuest.size(), 1u);
    ASSERT_EQ(tables.StandingMissions.size(), 1u);
    const MissionData& merge = tables.DailyQuest[0];
    EXPECT_EQ(merge.GetMissionId(), MissionId::Merge);
    // The JSON carries no level number: the second record gets Level 1 from its zero-based place
    // in the array.
    EXPECT_EQ(merge.GetMissionProperty(1).Level, 1);
    EXPECT_EQ(merge.GetMissionProperty(1).QuantityTarget, 9);
    EXPECT_EQ(merge.GetMissionProperty(1)._MissionReward.at(0).Unit, 1);
    EXPECT_EQ(merge.GetMissionProperty(2).Level, -1) << "past the last level: the record of no level";
    EXPECT_EQ(merge.GetMissionProperty(2).QuantityTarget, 0);
    // Two levels have the indexes 0 and 1, so the maximum is reached at 2, one past the last
    // index, and not at the last level itself.
    EXPECT_FALSE(merge.IsMaxLevel(1));
    EXPECT_TRUE(merge.IsMaxLevel(2));
    EXPECT_EQ(*tables.GetIcon(MissionId::TapOnItem), "mission_merge");
    EXPECT_EQ(tables.GetIcon(MissionId::Spin), nullptr);
}

TEST(MissionTablesLoad, BrokenTablesNameTheFileAndField) {
    testing::TempDir dir;
    const std::string noTarget =
        R"({"PlayerLevelUnlock": 3, "QuantityTarget": 0, "LevelTarget": 0, "Rewards": []})";
    const std::string badReward =
        R"({"PlayerLevelUnlock": 3, "QuantityTarget": 5, "LevelTarget": 0, "Rewards": [{"RewardId": "Gold", "Value": 2}]})";
    const struct {
        std::string json;
        const char* field;
        const char* why;
    } cases[] = {
        {"[" + Entry("reach_level", kLevel) + "]", "MissionId", "a kind no mission counts"},
        {"[" + Entry("jump", kLevel) + "]", "MissionId", "no such kind"},
        {"[" + Entry("merge", kLevel) + ", " + Entry("merge", kLevel) + "]", "MissionId", "a kind twice"},
        {"[" + Entry("merge", noTarget) + "]", "QuantityTarget", "a quest asking for nothing"},
        {"[" + Entry("merge", badReward) + "]", "RewardId", "no such prize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto file = dir.write("missions.json", c.json);
        try {
            MissionTables::Load(file);
            // ADD_FAILURE records the failure without leaving the test, so one table that loads
            // does not hide the cases after it.
            ADD_FAILURE() << "loaded a broken table";
        } catch (const DataTableError& error) {
            EXPECT_NE(std::string(error.what()).find("missions.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace convoy
