#include "core/text_format.h"

#include <gtest/gtest.h>

namespace convoy {
namespace {

TEST(FormatText, FillsNumberedSlotsAndLeavesTheRestAlone) {
    struct Case {
        const char* format;
        const char* want;
        const char* why;
    };
    // Always with two arguments: "a" for {0}, "b" for {1}.
    const Case cases[] = {
        {"Reach level {0}!", "Reach level a!", "one slot"},
        {"{1} then {0}", "b then a", "slots in any order"},
        {"{0}{0}", "aa", "a slot used twice"},
        {"wave {2}", "wave {2}", "a slot with no argument stays"},
        {"{x} {} {-1}", "{x} {} {-1}", "braces that are no slot stay"},
        {"{0", "{0", "an unclosed slot stays"},
        {"", "", "empty text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FormatText(c.format, {"a", "b"}), c.want);
    }
}

}  // namespace
}  // namespace convoy
