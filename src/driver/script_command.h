#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace convoy::driver {

// One line of a scenario script, checked for shape. Whether it makes sense for the running game (a button
// that exists, a cell on the board) is decided when it runs.
struct ScriptCommand {
    int line = 0;
    std::string name;               // "prefs set", "advance", "touch down", ...
    std::vector<std::string> args;  // the words after the name, already checked against its shape

    double number(std::size_t index) const;
    int integer(std::size_t index) const;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses one line. Blank lines and comments ("#" to the end of the line) give nothing.
std::optional<std::variant<ScriptCommand, ScriptError>> ParseScriptLine(std::string_view text, int line);

std::string Describe(const ScriptError& error);

}  // namespace convoy::driver
