/*
 * Draws recorded play sessions as SVG and checks the text with a small hand-written markup reader.
 * Samples go into a recorder, Finish ends the recording, Svg writes the picture to a string, and
 * Read turns that string into a Markup of element names, a balance flag and any numbers that are
 * not finite. The reader is tested on markup whose verdict is known. The remaining tests then use
 * it on sample runs, from an empty one to balances near the top of a double.
 */
#include "driver/autoplay/progression_svg.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace convoy::driver::autoplay {
namespace {

// Checks the text as XML-ish markup: every tag closes in order, and every number in an attribute is finite.
struct Markup {
    // Starts true and is never set back to true, so one fault anywhere in the text decides the
    // result.
    bool balanced = true;
    // Names of opening and self-closing tags in document order; closing tags are left out, so the
    // first entry is the root and counts are not doubled.
    std::vector<std::string> elements;
    std::vector<std::string> badNumbers;
};

bool IsNumberChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
}

// Every number in an attribute value must read as a finite one; "nan" and "inf" count as numbers too.
void CheckNumbers(const std::string& value, Markup& markup) {
    // Digits in a namespace URL or a colour are not measurements: "#1e9999" would otherwise be
    // read as 1e9999, which is infinite.
    if (value.starts_with("http") || value.starts_with("#")) return;
    std::string lower;
    for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // These words hold no digits, so the number scan below would pass over them.
    for (const char* word : {"nan", "inf"}) {
        if (lower.find(word) != std::string::npos) markup.badNumbers.push_back(value);
    }
    for (std::size_t i = 0; i < value.size();) {
        if (!IsNumberChar(value[i])) {
            ++i;
            continue;
        }
        // An 'e' can continue a number but not begin one, so "-2e3" stays in one piece while the
        // letters of a word are skipped. The run holds at least one character, so the outer loop
        // moves on.
        std::size_t end = i;
        while (end < value.size() && (IsNumberChar(value[end]) || value[end] == 'e')) ++end;
        const std::string text = value.substr(i, end - i);
        // A lone sign or dot is not a number. For "1e999" strtod returns infinity, which lands the
        // text in badNumbers.
        if (text.find_first_of("0123456789") != std::string::npos &&
            !std::isfinite(std::strtod(text.c_str(), nullptr)))
            markup.badNumbers.push_back(text);
        i = end;
    }
}

Markup Read(const std::string& svg) {
    Markup markup;
    std::vector<std::string> open;
    for (std::size_t start = svg.find('<'); start != std::string::npos; start = svg.find('<', start + 1)) {
        const std::size_t end = svg.find('>', start);
        // A '<' with no '>' after it leaves no tag to read, so the walk ends here.
        if (end == std::string::npos) {
            markup.balanced = false;
            break;
        }
        const std::string tag = svg.substr(start + 1, end - start - 1);
        const bool closing = tag.starts_with("/");
        const std::size_t nameStart = closing ? 1 : 0;
        std::size_t nameEnd = nameStart;
        while (nameEnd < tag.size() && std::isalpha(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
        const std::string name = tag.substr(nameStart, nameEnd - nameStart);
        if (closing) {
            // A closing tag must name the element opened last. In "<svg><g></svg>" the last one
            // open is g, so the text is unbalanced.
            if (open.empty() || open.back() != name) markup.balanced = false;
            // Popped even on a mismatch; the test for empty is needed because pop_back on an empty
            // vector is undefined.
            if (!open.empty()) open.pop_back();
            continue;
        }
        markup.elements.push_back(name);
        // A self-closing tag has no closing partner, so it counts as an element but is not left
        // waiting for one.
        if (!tag.ends_with("/")) open.push_back(name);
        // Quotes are taken in pairs, and the search resumes past the closing one so that it is not
        // mistaken for the next opening.
        for (std::size_t quote = tag.find('"'); quote != std::string::npos;) {
            const std::size_t close = tag.find('"', quote + 1);
            if (close == std::string::npos) {
                markup.balanced = false;
                break;
            }
            CheckNumbers(tag.substr(quote + 1, close - quote - 1), markup);
            quote = tag.find('"', close + 1);
        }
    }
    if (!open.empty()) markup.balanced = false;
    return markup;
}

ProgressSample Sample(double seconds, double coins, int player, int vehicle, bool canAfford) {
    ProgressSample sample;
    sample.seconds = seconds;
    sample.coins = coins;
    sample.playerLevel = player;
    sample.vehicleLevel = vehicle;
    sample.canAfford = canAfford;
    return sample;
}

std::string Svg(const ProgressionRecorder& recorder) {
    std::ostringstream out;
    WriteProgressionSvg(recorder, out);
    return out.str();
}

std::size_t CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

struct RunCase {
    const char* why;
    std::vector<ProgressSample> samples;
};

const RunCase kRuns[] = {
    {"nothing recorded", {}},
    {"a single sample at time zero with no coins", {Sample(0, 0, 1, 1, true)}},
    {"a day with a long wait and huge balances",
     {Sample(0, 0, 1, 1, true), Sample(600, 1e3, 5, 4, false), Sample(7200, 1e12, 12, 10, true),
      Sample(86400, 1e40, 38, 21, false)}},
    {"a balance beyond any float", {Sample(0, 1e300, 40, 30, true), Sample(10, 1e308, 40, 30, true)}},
};

// The two verdicts are independent: each faulty row breaks just one of them, which shows that the
// reader tells the faults apart.
struct CheckerCase {
    const char* svg;
    bool balanced;
    bool finite;
    const char* why;
};

// The checker itself, so that a picture passing it means something.
const CheckerCase kChecker[] = {
    {R"(<svg><rect x="1.5" y="-2e3"/><text x="3">a</text></svg>)", true, true, "good markup"},
    {R"(<svg><g></svg>)", false, true, "a tag left open"},
    {R"(<svg><rect x="nan"/></svg>)", true, false, "a non-number"},
    {R"(<svg><polyline points="1,2 inf,4"/></svg>)", true, false, "an infinite point"},
    {R"(<svg><rect x="1e999"/></svg>)", true, false, "a number too big for a double"},
};

TEST(ProgressionSvg, CheckerCatchesBrokenMarkup) {
    for (const auto& c : kChecker) {
        SCOPED_TRACE(c.why);
        const Markup markup = Read(c.svg);
        EXPECT_EQ(markup.balanced, c.balanced);
        EXPECT_EQ(markup.badNumbers.empty(), c.finite);
    }
}

TEST(ProgressionSvg, IsBalancedMarkupWithFiniteNumbers) {
    for (const auto& c : kRuns) {
        SCOPED_TRACE(c.why);
        ProgressionRecorder recorder;
        for (const auto& sample : c.samples) recorder.Record(sample);
        recorder.Finish();
        const Markup markup = Read(Svg(recorder));
        EXPECT_TRUE(markup.balanced);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(markup.badNumbers.empty()) << markup.badNumbers.front();
        ASSERT_FALSE(markup.elements.empty());
        EXPECT_EQ(markup.elements.front(), "svg");
    }
}

TEST(ProgressionSvg, DrawsTheCurvesAndShadesTheLongWaits) {
    ProgressionRecorder recorder(RecorderSettings{60.0, 60.0});
    recorder.Record(Sample(0, 10, 1, 1, true));
    // Not being able to afford lasts from 100 s to 400 s here, a wait of 300 s; the later one,
    // from 420 s to 430 s, lasts 10 s and gets no rectangle.
    recorder.Record(Sample(100, 50, 2, 2, false));
    recorder.Record(Sample(400, 5000, 3, 3, true));
    recorder.Record(Sample(420, 100, 3, 3, false));
    recorder.Record(Sample(430, 200, 3, 3, true));
    recorder.Finish();
    const std::string svg = Svg(recorder);
    const Markup markup = Read(svg);
    EXPECT_EQ(CountOf(markup.elements, "polyline"), 3u);
    // The page, four legend swatches and the one wait long enough to list.
    EXPECT_EQ(CountOf(markup.elements, "rect"), 1u + 4u + 1u);
    EXPECT_NE(svg.find("waves 0 cleared / 0 lost"), std::string::npos);
    EXPECT_NE(svg.find("play time (min)"), std::string::npos);
}

}  // namespace
}  // namespace convoy::driver::autoplay
