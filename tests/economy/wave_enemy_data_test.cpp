/*
 * Checks how enemy numbers grow with the round, how a wave level is looked up and which tables the
 * loader refuses. The arithmetic is tested on values built in code. The loader is tested on the
 * shipped table and on JSON put together by two small helpers, Wave for an entry and Level for the
 * wave level around it, so that each broken table breaks one rule.
 */
#include "economy/wave_enemy_data.h"

#include <gtest/gtest.h>

#include "core/data_table.h"
#include "support/temp_dir.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;

struct ScaleCase {
    int base;
    bool scaled;
    int round;
    int wantAmount;
    const char* why;
};
// The amount is base times round, held to 100: 30 in round 4 would be 120 and becomes 100. An
// entry without scaling stays at 30 in that same round.
const ScaleCase kAmounts[] = {
    {30, true, 1, 30, "round 1 keeps the base amount"},
    {30, true, 2, 60, "scaled with the round"},
    {30, true, 4, 100, "120 capped at 100"},
    {30, false, 4, 30, "unscaled ignores the round"},
    {5, true, 0, 5, "a round below 1 counts as 1"},
};

TEST(WaveProperty, ScaledAmountGrowsWithTheRoundUpToTheCap) {
    for (const auto& c : kAmounts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ((WaveProperty{1, EnemyId::Virus, c.base, c.scaled}.ScaledAmount(c.round)), c.wantAmount);
    }
}

struct CapCase {
    int base;
    int round;
    int want;
    const char* why;
};
// The cap on living enemies grows with the round as well, but its own limit is 10, and that limit
// already applies in round 1: a base of 12 gives 10.
const CapCase kCaps[] = {
    {3, 1, 3, "round 1: the base cap"},
    {3, 5, 10, "15 capped at 10"},
    {12, 1, 10, "a base above 10 is capped too"},
    {2, 3, 6, "base x round"},
};

TEST(WaveEnemyData, LiveCapAndTotalFollowTheRound) {
    for (const auto& c : kCaps) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ((WaveEnemyData{1, {}, c.base}.LiveCap(c.round)), c.want);
    }
    const WaveEnemyData level{1, {{1, EnemyId::Rock, 30, true}, {2, EnemyId::Rock, 4, false}}, 3};
    // The limit of 100 applies to each entry and not to the sum. Round 4 gives 100 for the scaled
    // 30 plus the unscaled 4, so 104.
    EXPECT_EQ(level.TotalEnemies(1), 34);
    EXPECT_EQ(level.TotalEnemies(4), 104);
}

// Level 9 lies above the last level, 4, and gets that one. Level 3 falls in a gap and gets the
// first level, not a neighbour, as do 0 and -1. GetWave treats indexes outside its entries in the
// same way, and an empty group answers null.
TEST(WaveEnemyDataGroup, LookupsFallBackToTheLastAboveAndTheFirstOtherwise) {
    const WaveEnemyDataGroup group({{1, {{1, EnemyId::Virus, 1, false}, {2, EnemyId::Virus, 1, true}}, 1},
                                    {2, {{1, EnemyId::Rock, 1, false}}, 1},
                                    {4, {{1, EnemyId::Trap, 1, false}}, 1}});
    const struct {
        int asked;
        int want;
    } kLevels[] = {{2, 2}, {4, 4}, {9, 4}, {3, 1}, {0, 1}, {-1, 1}};
    for (const auto& c : kLevels) {
        SCOPED_TRACE(c.asked);
        ASSERT_NE(group.GetData(c.asked), nullptr);
        EXPECT_EQ(group.GetData(c.asked)->WaveLevel, c.want);
    }
    const WaveEnemyData& first = *group.GetData(1);
    EXPECT_EQ(first.GetWave(7)->WaveIndex, 2);
    EXPECT_EQ(first.GetWave(0)->WaveIndex, 1);
    EXPECT_EQ(group.LastWaveLevel(), 4);
    EXPECT_EQ(WaveEnemyDataGroup().GetData(1), nullptr);
}

TEST(WaveEnemyDataGroup, ShippedTableLoads) {
    // Loading is most of the test, since a shipped table that broke one of the rules checked below
    // would throw here.
    const auto group = WaveEnemyDataGroup::Load(DataDirectory() / WaveEnemyDataGroup::FileName);
    EXPECT_GE(group.LastWaveLevel(), 1);
}

// Pastes waves between the list brackets as it is, so several entries must already be joined by
// commas.
std::string Level(int number, const char* waves) {
    return R"({"WaveLevel": )" + std::to_string(number) + R"(, "MaxEnemyOnScreen": 2, "Waves": [)" + waves +
           "]}";
}
// The flag is inserted without quotes, which lets a case pass "1" to put a number where true or
// false is expected.
std::string Wave(int index, const char* kind, const char* scaled) {
    return R"({"WaveIndex": )" + std::to_string(index) + R"(, "EnemyId": ")" + kind +
           R"(", "EnemyAmount": 3, "IsIncreaseEachLevelRound": )" + scaled + "}";
}

// The table is an owned string because it is assembled at run time from the helpers, while the
// other two fields point at literals.
struct BrokenCase {
    std::string table;
    const char* message;
    const char* why;
};

// Entries of one wave level share a kind, and those after the first must be scaled. A wave level
// that goes on with the kind of the one before must scale its first entry too.
TEST(WaveEnemyDataGroup, RefusesTablesWhoseWaveLevelsCannotClear) {
    const std::string virus1 = Wave(1, "Virus", "false");
    // Scaled on purpose: as a second entry it then breaks only the rule about the kind, not the
    // one about scaling.
    const std::string rock2 = Wave(2, "Rock", "true");
    const std::string virus2_unscaled = Wave(2, "Virus", "false");
    const BrokenCase kBroken[] = {
        {"[" + Level(1, (virus1 + "," + rock2).c_str()) + "]",
         R"(entry 0: "Waves" entry 1: "EnemyId" must be Virus, the kind of the wave level, got Rock)",
         "a second kind in one wave level"},
        {"[" + Level(1, (virus1 + "," + virus2_unscaled).c_str()) + "]",
         R"("IsIncreaseEachLevelRound" must be true for an entry after the first)",
         "a later entry of the same kind unscaled"},
        {"[" + Level(1, virus1.c_str()) + "," + Level(2, virus1.c_str()) + "]",
         R"(entry 1: "Waves" entry 0: "IsIncreaseEachLevelRound" must be true: the previous wave level spawns Virus)",
         "the next wave level goes on with the same kind, unscaled"},
        {"[" + Level(1, Wave(2, "Virus", "true").c_str()) + "]", "\"WaveIndex\"", "entries start at 1"},
        {"[" + Level(2, virus1.c_str()) + "]", "\"WaveLevel\"", "levels start at 1"},
        {"[" + Level(1, Wave(1, "None", "true").c_str()) + "]", "\"EnemyId\"", "None is not a kind to spawn"},
        {"[" + Level(1, Wave(1, "Virus", "1").c_str()) + "]", "must be true or false", "a number for a flag"},
    };
    const testing::TempDir dir;
    for (const auto& c : kBroken) {
        SCOPED_TRACE(c.why);
        const auto file = dir.write("waves.json", c.table);
        try {
            WaveEnemyDataGroup::Load(file);
            ADD_FAILURE() << "loaded";
        } catch (const DataTableError& error) {
            // Looks for a part of the message only, and prints the full text when that part is not
            // in it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // The counterpart to the third broken table: Virus follows Virus again, but the second level's
    // entry is scaled. The first level may stay unscaled, as no level comes before it.
    const auto fine = dir.write("waves.json", "[" + Level(1, virus1.c_str()) + "," +
                                                  Level(2, Wave(1, "Virus", "true").c_str()) + "]");
    EXPECT_NO_THROW(WaveEnemyDataGroup::Load(fine)) << "same kind goes on when the first entry is scaled";
}

}  // namespace
}  // namespace convoy
