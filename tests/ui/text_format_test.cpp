/*
 * Runs FormatText over a table of texts with one argument each: every "{0}" gives way to the
 * argument, while a "{1}", a text without slots and an empty text come back unchanged.
 */
#include "ui/text_format.h"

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

}  // namespace
}  // namespace convoy
