/*
 * Feeds small JSON tables to the data table reader and checks both the values read and the error
 * texts. The reader calls a function once for each entry, and the entry's typed getters raise an
 * error that carries the file path, the entry's index and the field. Each failing case writes a
 * file, expects that error and compares the path together with the problem.
 */
#include "core/data_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace convoy {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;

// Reads every entry's "Count" and "Name" so field errors surface.
std::vector<std::string> ReadNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    ReadDataTable(file, [&names](const DataEntry& entry) {
        // The caller's own rule goes through Fail so that its message gets the same file and entry
        // prefix as the built-in checks. Count is checked before Name, so an entry with both wrong
        // reports Count.
        if (entry.Int("Count") < 0) entry.Fail("\"Count\" must be >= 0");
        names.push_back(entry.NonEmptyText("Name"));
    });
    return names;
}

TEST(DataTable, ReadsEntriesInOrder) {
    const TempDir dir;
    const auto file = dir.write("table.json", R"([{"Count": 1, "Name": "a"}, {"Count": 0, "Name": "b"}])");
    EXPECT_EQ(ReadNames(file), (std::vector<std::string>{"a", "b"}));
}

TEST(DataTable, BrokenFilesNameTheFileEntryAndField) {
    struct Case {
        const char* content;
        const char* problem;
    };
    // Entries are counted from 0, so the 7 in second place is entry 1. 3000000000 is a whole
    // number but larger than a 32-bit int can hold (2147483647), which is why it gets a range
    // message and not the type message that 1.5 gets.
    const Case cases[] = {
        {"[", ": not valid JSON"},
        {"[]", ": must be a non-empty list of entries"},
        {R"({"Count": 1})", ": must be a non-empty list of entries"},
        {R"([{"Count": 1, "Name": "a"}, 7])", ": entry 1: must be an object"},
        {R"([{"Name": "a"}])", R"(: entry 0: "Count" is missing)"},
        {R"([{"Count": "one", "Name": "a"}])", R"(: entry 0: "Count" must be a whole number, got "one")"},
        {R"([{"Count": 1.5, "Name": "a"}])", R"(: entry 0: "Count" must be a whole number, got 1.5)"},
        {R"([{"Count": 3000000000, "Name": "a"}])", R"(: entry 0: "Count" is out of range, got 3000000000)"},
        {R"([{"Count": -3000000000, "Name": "a"}])", R"(: entry 0: "Count" is out of range)"},
        {R"([{"Count": 1, "Name": ""}])", R"(: entry 0: "Name" must be a non-empty text)"},
        {R"([{"Count": 1, "Name": 5}])", R"(: entry 0: "Name" must be a non-empty text)"},
        {R"([{"Count": -1, "Name": "a"}])", R"(: entry 0: "Count" must be >= 0)"},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const auto file = dir.write("broken.json", c.content);
        try {
            ReadNames(file);
            // Reaching this line means the broken table was accepted; without it such a case would
            // pass silently.
            ADD_FAILURE() << "no error";
        } catch (const DataTableError& error) {
            // Joining path and problem checks that nothing stands between them, while text after
            // the problem is allowed, as in the case of -3000000000, which leaves out the value.
            EXPECT_THAT(error.what(), HasSubstr(file.string() + c.problem));
        }
    }
}

TEST(DataTable, MissingFileIsNamed) {
    const TempDir dir;
    const auto file = dir.path() / "absent.json";
    // An absent file raises the same error type as broken content, so a caller needs one handler
    // for both.
    try {
        ReadNames(file);
        ADD_FAILURE() << "no error";
    } catch (const DataTableError& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string() + ": cannot be opened"));
    }
}

}  // namespace
}  // namespace convoy

namespace convoy {
namespace {

TEST(DataTable, NumbersMustFitTheirType) {
    struct Case {
        const char* value;
        const char* problem;
    };
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it parses and then fails
    // the range check. 1e400 is too large even for a double, so the parser refuses the file before
    // any entry is looked at.
    const Case cases[] = {
        {"1e39", R"(entry 0: "Speed" is out of range, got 1e+39)"},
        {"-1e39", R"(entry 0: "Speed" is out of range, got -1e+39)"},
        {"1e400", "not valid JSON"},
        {"true", R"(entry 0: "Speed" must be a number, got true)"},
        {"null", R"(entry 0: "Speed" must be a number, got null)"},
    };
    const testing::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is inserted without quotes, so true and null arrive as JSON literals and not
        // as texts.
        const auto file = dir.write("numbers.json", std::string(R"([{"Speed": )") + c.value + "}]");
        try {
            ReadDataTable(file, [](const DataEntry& entry) { entry.Float("Speed"); });
            ADD_FAILURE() << "no error";
        } catch (const DataTableError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string() + ": " + c.problem));
        }
    }
}

TEST(DataTable, WholeNumbersReadAsFloats) {
    const testing::TempDir dir;
    const auto file = dir.write("numbers.json", R"([{"Speed": 2}])");
    float read = 0.0F;
    ReadDataTable(file, [&read](const DataEntry& entry) { read = entry.Float("Speed"); });
    // Exact comparison is fine here because 2 has an exact float form.
    EXPECT_EQ(read, 2.0F);
}

}  // namespace
}  // namespace convoy
