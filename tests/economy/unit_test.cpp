/*
 * Checks the table that maps an index to the suffix shown after a shortened amount. Lookups are
 * tried on a small table built in code, then the shipped table is checked for completeness, and
 * last come broken files with the exact message each must cause.
 */
#include "economy/unit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "core/data_table.h"
#include "economy/helper.h"
#include "support/temp_dir.h"

namespace convoy {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;

// An index outside the table is moved to the nearer end: 3 and 1000 give the last suffix, "B", and
// -1 gives the first, "K". This is why an empty table cannot be accepted, as it has no end to fall
// back to.
TEST(Unit, LookupFallsBackAtTheEnds) {
    const Unit units{{{0, "K"}, {1, "M"}, {2, "B"}}};
    struct Case {
        int id;
        const char* want;
    };
    const Case cases[] = {{0, "K"}, {2, "B"}, {3, "B"}, {1000, "B"}, {-1, "K"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(units.GetExtensionWithIndex(c.id), c.want);
    }
}

TEST(Unit, AnEmptyTableIsRefused) { EXPECT_THROW(Unit({}), std::invalid_argument); }

TEST(Unit, ShippedTableCoversEveryUnitUpToTheCap) {
    const Unit units = Unit::LoadShipped();
    // Unit n uses index n - 1, so MaxUnit entries are needed. With fewer, the highest units would
    // share the last suffix.
    ASSERT_GE(units.Count(), static_cast<std::size_t>(Helper::MaxUnit));
    EXPECT_EQ(units.GetExtensionWithIndex(0), "K");
    EXPECT_EQ(units.GetExtensionWithIndex(3), "T");
    EXPECT_EQ(units.GetExtensionWithIndex(4), "aa");
    EXPECT_EQ(units.GetExtensionWithIndex(5), "ab");
    std::set<std::string> distinct;
    for (int unit = 1; unit <= Helper::MaxUnit; ++unit)
        distinct.insert(units.GetExtensionWithIndex(unit - 1));
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(Helper::MaxUnit))
        << "every unit needs its own suffix";
}

TEST(Unit, BrokenTablesNameTheFileAndField) {
    struct Case {
        const char* content;
        const char* problem;
    };
    // Each problem starts right after the file path, so path and text must follow each other
    // without a gap. Entries count from 0 and an Id must equal its position, which is why an Id of
    // 2 in entry 1 is answered with "must be 1, got 2".
    const Case cases[] = {
        {"[]", ": must be a non-empty list of entries"},
        {R"([{"Id": 0, "Extension": "K"}, {"Id": 1, "Extension": ""}])",
         R"(: entry 1: "Extension" must be a non-empty text)"},
        {R"([{"Id": 0}])", R"(: entry 0: "Extension" is missing)"},
        {R"([{"Extension": "K"}])", R"(: entry 0: "Id" is missing)"},
        {R"([{"Id": 0, "Extension": "K"}, {"Id": 2, "Extension": "M"}])",
         R"(: entry 1: "Id" must be 1, got 2)"},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const auto file = dir.write(Unit::FileName, c.content);
        try {
            Unit::Load(file);
            ADD_FAILURE() << "no error";
        } catch (const DataTableError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string() + c.problem));
        }
    }
}

}  // namespace
}  // namespace convoy
