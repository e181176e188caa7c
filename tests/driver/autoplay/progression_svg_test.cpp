#include "driver/autoplay/progression_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace convoy::driver::autoplay {
namespace {

// Checks the text as XML-ish markup: every tag closes in order, and every number in an attribute is finite.
struct Markup {
    bool balanced = true;
    std::vector<std::string> elements;
    std::vector<std::string> badNumbers;
};

Markup Read(const std::string& svg) {
    Markup markup;
    std::vector<std::string> open;
    const std::regex tag(R"(<(/?)([a-zA-Z]+)([^>]*?)(/?)>)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        const std::string name = match[2];
        if (match[1] == "/") {
            if (open.empty() || open.back() != name) markup.balanced = false;
            if (!open.empty()) open.pop_back();
            continue;
        }
        markup.elements.push_back(name);
        if (match[4] != "/") open.push_back(name);
        const std::string attributes = match[3];
        const std::regex number(R"([-+]?[0-9]*\.?[0-9]+(e[-+]?[0-9]+)?|nan|inf)", std::regex::icase);
        const std::regex quoted("\"([^\"]*)\"");
        for (auto q = std::sregex_iterator(attributes.begin(), attributes.end(), quoted);
             q != std::sregex_iterator(); ++q) {
            const std::string value = (*q)[1];
            if (value.starts_with("http") || value.starts_with("#")) continue;
            for (auto n = std::sregex_iterator(value.begin(), value.end(), number);
                 n != std::sregex_iterator(); ++n) {
                const std::string text = (*n)[0];
                if (!std::isfinite(std::stod(text))) markup.badNumbers.push_back(text);
            }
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

TEST(ProgressionSvg, IsBalancedMarkupWithFiniteNumbers) {
    for (const auto& c : kRuns) {
        SCOPED_TRACE(c.why);
        ProgressionRecorder recorder;
        for (const auto& sample : c.samples) recorder.Record(sample);
        recorder.Finish();
        const Markup markup = Read(Svg(recorder));
        EXPECT_TRUE(markup.balanced);
        EXPECT_TRUE(markup.badNumbers.empty()) << markup.badNumbers.front();
        ASSERT_FALSE(markup.elements.empty());
        EXPECT_EQ(markup.elements.front(), "svg");
    }
}

TEST(ProgressionSvg, DrawsTheCurvesAndShadesTheLongWaits) {
    ProgressionRecorder recorder(RecorderSettings{60.0, 60.0});
    recorder.Record(Sample(0, 10, 1, 1, true));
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
