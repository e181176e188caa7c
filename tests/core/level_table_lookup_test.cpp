#include "core/level_table_lookup.h"

#include <gtest/gtest.h>

#include <vector>

namespace convoy {
namespace {

struct Row {
    int Level;
    int tag;
};

TEST(LevelTableLookup, ExactLevelElseLastAboveTheTableElseFirst) {
    // Levels out of order and one listed twice, as a hand-edited table may be.
    const std::vector<Row> rows{{3, 30}, {5, 50}, {5, 51}, {4, 40}};
    struct Case {
        int level;
        int want;
        const char* why;
    };
    const Case cases[] = {
        {3, 30, "listed"},
        {5, 50, "the first row of a level listed twice"},
        {4, 40, "listed last"},
        {6, 40, "above the last row's level: the last row"},
        {1, 30, "below every row: the first row"},
        {0, 30, "zero: the first row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NE(LevelTableLookup(std::span<const Row>(rows), c.level), nullptr);
        EXPECT_EQ(LevelTableLookup(std::span<const Row>(rows), c.level)->tag, c.want);
    }
}

TEST(LevelTableLookup, AGapInsideTheTableFallsToTheFirstRow) {
    // Only levels past the last row's take the last row; a missing level in the middle does not.
    const std::vector<Row> rows{{1, 10}, {2, 20}, {4, 40}};
    EXPECT_EQ(LevelTableLookup(std::span<const Row>(rows), 3)->tag, 10);
}

TEST(LevelTableLookup, AnEmptyTableHasNoRow) {
    EXPECT_EQ(LevelTableLookup(std::span<const Row>(), 1), nullptr);
}

}  // namespace
}  // namespace convoy
