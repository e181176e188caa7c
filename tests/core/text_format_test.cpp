/*
 * Checks how FormatText replaces numbered slots such as {0}, first with a single argument and then
 * with a list of values. Anything that is not a slot with a matching value must come through
 * unchanged.
 */
#include "core/text_format.h"

#include <gtest/gtest.h>

namespace convoy {
namespace {

struct FormatCase {
    const char* text;
    const char* arg;
    const char* want;
    const char* why;
};
const FormatCase kCases[] = {
    {"Watch ads x{0}", "2", "Watch ads x2", "one slot"},
    {"{0} and {0}", "5", "5 and 5", "every slot"},
    {"No slot", "2", "No slot", "nothing to fill"},
    {"{1} stays", "2", "{1} stays", "only the first argument's slot"},
    {"", "2", "", "empty text"},
};

TEST(FormatText, FillsEverySlotOfTheFirstArgument) {
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FormatText(c.text, c.arg), c.want);
    }
}

TEST(FormatText, FillsEachSlotWithTheValueOfItsPositionInOnePass) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* want;
    };
    // Filling the lists inside this initializer keeps their backing arrays alive as long as the
    // table. In the last row only the inner {0} is a slot, so "{{0}}" keeps its outer braces and
    // gives "{a}".
    const Case cases[] = {
        {"lost {0}%: -{1}", {"2", "$20"}, "lost 2%: -$20"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}", {"{1}", "x"}, "{1}"},  // a value is not read again as a slot
        {"{2} has no value", {"a"}, "{2} has no value"},
        {"{} {x} {0", {"a"}, "{} {x} {0"},
        {"{{0}}", {"a"}, "{a}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatText(c.text, c.values), c.want);
    }
}

}  // namespace
}  // namespace convoy
