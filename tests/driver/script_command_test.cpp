/*
 * Parses single script lines and checks the three possible results: nothing for a blank line or a
 * comment, a ScriptCommand for a good line, and a ScriptError for a bad one. Tables pair the input
 * text with the expected command or with a part of the error message. The line number passed in
 * must come back in both commands and errors.
 */
#include "driver/script_command.h"

#include <gtest/gtest.h>

namespace convoy::driver {
namespace {

struct GoodLine {
    const char* text;
    const char* name;
    std::vector<std::string> args;
};

// The last argument of some commands takes the rest of the line: "hello  world" keeps both spaces,
// and "drag-cell 0 1 2 3" has three arguments, the third being the drop target "2 3", because a
// target may also be the word "delete".
const GoodLine kGood[] = {
    {"start", "start", {}},
    {"  advance 2.5   # two and a half seconds", "advance", {"2.5"}},
    {"frames 60", "frames", {"60"}},
    {"prefs set PlayerLevel int 3", "prefs set", {"PlayerLevel", "int", "3"}},
    {"prefs set PlayerLanguage text hello  world", "prefs set", {"PlayerLanguage", "text", "hello  world"}},
    {"prefs get PlayerCoins", "prefs get", {"PlayerCoins"}},
    {"clock set 2026-01-01T10:00:00Z", "clock set", {"2026-01-01T10:00:00Z"}},
    {"clock add -3600", "clock add", {"-3600"}},
    {"touch down 1.5 -2", "touch down", {"1.5", "-2"}},
    {"drag-cell 0 1 2 3", "drag-cell", {"0", "1", "2 3"}},
    {"drag-cell 0 1 delete", "drag-cell", {"0", "1", "delete"}},
    {"press hud.buy", "press", {"hud.buy"}},
    {"screenshot out/first look.png", "screenshot", {"out/first look.png"}},
    {"vpn on", "vpn", {"on"}},
    {"dialog press Try Again", "dialog press", {"Try Again"}},
};

TEST(ScriptLine, ParsesEveryCommandShape) {
    for (const auto& c : kGood) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseScriptLine(c.text, 4);
        // An empty result means a skipped line, so this must hold before the result is
        // dereferenced.
        ASSERT_TRUE(parsed);
        auto* command = std::get_if<ScriptCommand>(&*parsed);
        // The message is built only on failure, when the variant does hold a ScriptError; std::get
        // would throw otherwise.
        ASSERT_NE(command, nullptr) << Describe(std::get<ScriptError>(*parsed));
        EXPECT_EQ(command->name, c.name);
        EXPECT_EQ(command->args, c.args);
        EXPECT_EQ(command->line, 4);
    }
}

TEST(ScriptLine, BlankLinesAndCommentsAreSkipped) {
    // The lone "\r" is what a blank line from a file with Windows line endings looks like once its
    // "\n" is gone.
    for (const char* text : {"", "   ", "# a comment", "   # indented comment", "\r"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseScriptLine(text, 1));
    }
}

struct BadLine {
    const char* text;
    const char* fragment;
};

const BadLine kBad[] = {
    {"jump", "unknown command 'jump'"},
    {"prefs", "unknown command"},
    {"advance", "needs more arguments"},
    {"advance soon", "'soon' is not a number"},
    {"advance nan", "'nan' is not a number"},
    {"frames 1.5", "'1.5' is not an integer"},
    {"start now", "too many arguments"},
    {"prefs set K bool 1", "'bool' is not int, float or text"},
    {"prefs set K int 1.5", "'1.5' is not an int"},
    {"prefs set K float many", "'many' is not a float"},
    {"touch up 1", "needs more arguments"},
    {"drag-cell 0 1 2", "drop target"},
    {"drag-cell 0 1 bin", "drop target"},
    {"vpn maybe", "vpn needs 'on' or 'off'"},
    {"dialog press", "needs more arguments"},
};

TEST(ScriptLine, BadLinesNameTheLineAndTheProblem) {
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseScriptLine(c.text, 12);
        ASSERT_TRUE(parsed);
        auto* error = std::get_if<ScriptError>(&*parsed);
        ASSERT_NE(error, nullptr);
        const std::string text = Describe(*error);
        // Finding the prefix at position 0 means the message starts with it, not merely that it
        // contains it.
        EXPECT_EQ(text.rfind("line 12: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.fragment), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace convoy::driver
