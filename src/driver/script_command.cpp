/*
 * Turns one line of a scenario script into a command with text arguments, or into an error that
 * carries the line number. ParseScriptLine cuts the comment, splits the rest into words and picks
 * the first shape whose name words begin the line. Match then checks the arguments one by one, and
 * CheckValues judges those whose meaning depends on the command or on an earlier argument. Until a
 * command is built, words are views into the caller's text. Arguments are stored as strings, and
 * number() and integer() convert them again when asked.
 */
#include "driver/script_command.h"

#include <array>
#include <charconv>

#include "driver/ads_command.h"
#include "economy/decimal_text.h"

namespace convoy::driver {
namespace {

// Rest takes the text up to the end of the line and needs at least one word. Match stops reading
// the shape there, so Rest must be the last argument.
enum class Arg { Word, Number, Integer, PrefType, Rest };

// A command's name, of one or more words, and the arguments that must follow it. There are no
// optional arguments.
struct Shape {
    std::string_view name;
    std::vector<Arg> args;
};

// Longest names first so that "prefs set" wins over a bare "prefs".
const std::array<Shape, 32> kShapes{{
    {"prefs set", {Arg::Word, Arg::PrefType, Arg::Rest}},
    {"prefs get", {Arg::Word}},
    {"prefs del", {Arg::Word}},
    {"clock set", {Arg::Word}},
    {"clock add", {Arg::Number}},
    {"touch down", {Arg::Number, Arg::Number}},
    {"touch move", {Arg::Number, Arg::Number}},
    {"touch up", {Arg::Number, Arg::Number}},
    {"start", {}},
    {"advance", {Arg::Number}},
    {"frames", {Arg::Integer}},
    {"tap-cell", {Arg::Integer, Arg::Integer}},
    {"drag-cell", {Arg::Integer, Arg::Integer, Arg::Rest}},
    {"press", {Arg::Word}},
    {"alert", {Arg::Rest}},
    {"open", {Arg::Word}},
    {"buttons", {}},
    {"opened", {}},
    {"pause", {}},
    {"resume", {}},
    {"restart", {}},
    {"crash", {}},
    {"dump", {}},
    {"frame-order", {}},
    {"quit", {}},
    // The ad layer's simulated network and the showing test ad.
    {"ads", {Arg::Rest}},
    // The publisher layer: the player's consent answers, the remote configuration, a VPN on the machine
    // and the answer to the native dialog on screen.
    {"consent", {Arg::Word, Arg::Word}},
    {"remote set", {Arg::Word, Arg::Rest}},
    {"remote fail", {}},
    {"vpn", {Arg::Word}},
    {"dialog press", {Arg::Rest}},
    // A phone whose top and bottom are cut out, in logical pixels.
    {"safe-area", {Arg::Number, Arg::Number}},
}};
// Tried before the table. Its single Rest argument keeps inner spaces.
const Shape kScreenshot{"screenshot", {Arg::Rest}};

// Drops "\r" too, because Words does not split on it and a CRLF line would otherwise end in a word
// with a stray "\r".
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The words are views into the given text, so they live only as long as it does, and FromWord can
// find their position. A run of blanks counts as one separator, so no word is empty.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        auto end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

bool IsNumber(std::string_view word) { return ParseDecimal(word).has_value(); }

// The whole word must be used up and fit an int: "-3" passes, while "12x", "+5" and "99999999999"
// fail.
bool IsInteger(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

// Where the n-th word starts in the line, so that a trailing text argument keeps its inner spaces.
std::string_view FromWord(std::string_view line, std::string_view word) {
    // Pointer distance gives the offset, so the word must be a view into this same line, not a
    // copy.
    return line.substr(static_cast<std::size_t>(word.data() - line.data()));
}

std::string Usage(const Shape& shape) {
    std::string usage(shape.name);
    for (Arg arg : shape.args) {
        switch (arg) {
            case Arg::Word:
                usage += " WORD";
                break;
            case Arg::Number:
                usage += " NUMBER";
                break;
            case Arg::Integer:
                usage += " INTEGER";
                break;
            case Arg::PrefType:
                usage += " int|float|text";
                break;
            case Arg::Rest:
                usage += " ...";
                break;
        }
    }
    return usage;
}

// Arguments whose shape depends on an earlier argument.
std::optional<std::string> CheckValues(const ScriptCommand& command) {
    // Match has already limited the type to int, float or text. The value is a Rest argument, so
    // "prefs set KEY int 5 6" arrives here as "5 6" and is refused as an int.
    if (command.name == "prefs set") {
        const std::string& type = command.args[1];
        const std::string& value = command.args[2];
        if (type == "int" && !IsInteger(value)) return "'" + value + "' is not an int";
        if (type == "float" && !IsNumber(value)) return "'" + value + "' is not a float";
    }
    if (command.name == "consent") {
        const bool kind = command.args[0] == "ads" || command.args[0] == "analytics";
        const bool answer = command.args[1] == "yes" || command.args[1] == "no";
        if (!kind || !answer) return "consent needs 'ads' or 'analytics', then 'yes' or 'no'";
    }
    if (command.name == "vpn" && command.args[0] != "on" && command.args[0] != "off")
        return "vpn needs 'on' or 'off'";
    // The target came in as one Rest text and is split again here: "drag-cell 3 1 4 2" has the
    // arguments "3", "1" and "4 2".
    if (command.name == "drag-cell") {
        const auto target = Words(command.args[2]);
        const bool toDelete = target.size() == 1 && target[0] == "delete";
        const bool toCell = target.size() == 2 && IsInteger(target[0]) && IsInteger(target[1]);
        if (!toDelete && !toCell) return "drop target must be 'C2 R2' or 'delete'";
    }
    // The shape only demands some text after "ads"; its grammar is checked by AdsCommandProblem.
    if (command.name == "ads") return AdsCommandProblem(command.args[0]);
    return std::nullopt;
}

// The index `first` is that of the first word after the name, and the words must be views into
// `line`. The first argument that does not fit ends the check with an error that includes the
// usage text.
std::variant<ScriptCommand, ScriptError> Match(const Shape& shape, std::string_view line,
                                               const std::vector<std::string_view>& words, std::size_t first,
                                               int lineNumber) {
    ScriptCommand command{lineNumber, std::string(shape.name), {}};
    auto bad = [&](const std::string& what) {
        return ScriptError{lineNumber, what + " (usage: " + Usage(shape) + ")"};
    };
    std::size_t next = first;
    for (Arg arg : shape.args) {
        if (arg == Arg::Rest) {
            if (next >= words.size()) return bad("'" + std::string(shape.name) + "' needs more arguments");
            command.args.emplace_back(FromWord(line, words[next]));
            // Marks the remaining words as used, or the check for too many arguments would refuse
            // them.
            next = words.size();
            break;
        }
        if (next >= words.size()) return bad("'" + std::string(shape.name) + "' needs more arguments");
        const std::string_view word = words[next++];
        if (arg == Arg::Number && !IsNumber(word)) return bad("'" + std::string(word) + "' is not a number");
        if (arg == Arg::Integer && !IsInteger(word))
            return bad("'" + std::string(word) + "' is not an integer");
        if (arg == Arg::PrefType && word != "int" && word != "float" && word != "text") {
            return bad("'" + std::string(word) + "' is not int, float or text");
        }
        command.args.emplace_back(word);
    }
    if (next < words.size()) return bad("too many arguments");
    // Runs last because CheckValues indexes the arguments without testing how many there are.
    if (auto problem = CheckValues(command)) return bad(*problem);
    return command;
}

}  // namespace

// An index past the arguments throws std::out_of_range; text that is not a number gives 0.
double ScriptCommand::number(std::size_t index) const { return ParseDecimal(args.at(index)).value_or(0.0); }

int ScriptCommand::integer(std::size_t index) const {
    int value = 0;
    const std::string& word = args.at(index);
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

std::optional<std::variant<ScriptCommand, ScriptError>> ParseScriptLine(std::string_view text, int line) {
    // The cut comes before any parsing and knows no quoting, so no argument can contain "#":
    // "alert #1" becomes "alert" and fails for lack of an argument.
    const auto hash = text.find('#');
    if (hash != std::string_view::npos) text = text.substr(0, hash);
    text = Trim(text);
    if (text.empty()) return std::nullopt;

    const auto words = Words(text);
    if (words[0] == kScreenshot.name) return Match(kScreenshot, text, words, 1, line);
    for (const Shape& shape : kShapes) {
        // A shape with an empty name would have no parts and match every line, so the array size
        // of kShapes must equal its number of entries.
        const auto parts = Words(shape.name);
        if (words.size() < parts.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < parts.size(); ++i) same = same && words[i] == parts[i];
        // The first name that fits decides. If its arguments are wrong, the error is returned and
        // no later shape is tried.
        if (same) return Match(shape, text, words, parts.size(), line);
    }
    return ScriptError{line, "unknown command '" + std::string(text) + "'"};
}

std::string Describe(const ScriptError& error) {
    return "line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace convoy::driver
