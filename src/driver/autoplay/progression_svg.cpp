/*
 * Draws a recorder's results as one SVG picture. FrameFor first derives the scales from the data,
 * and the drawing helpers then place their shapes through that shared Frame, so curves, shading
 * and tick labels agree. Elements are written straight to the stream, and as SVG paints in
 * document order, the order of the calls decides what covers what. The recorder should be finished
 * first, so that the last wait and the last timeline point are included.
 */
#include "driver/autoplay/progression_svg.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

#include "driver/autoplay/plot_axis.h"
#include "driver/autoplay/report_number.h"

namespace convoy::driver::autoplay {
namespace {

// The four margins leave a plot area from x 80 to 890 and from y 60 to 490; the title and legend
// sit above it, the time labels below.
constexpr double kWidth = 960.0;
constexpr double kHeight = 540.0;
constexpr double kLeft = 80.0;
constexpr double kRight = 70.0;
constexpr double kTop = 60.0;
constexpr double kBottom = 50.0;
// An upper limit for NiceStep, not a target: rounding the step up usually gives fewer pieces.
constexpr int kMostTicks = 12;

constexpr const char* kCoinColour = "#1f5fbf";
constexpr const char* kPlayerColour = "#2e8b3a";
constexpr const char* kVehicleColour = "#d2691e";
constexpr const char* kStretchColour = "#f6d2cf";

// Coins drawn as the power of ten they reach; below one coin is the floor of the scale.
double CoinPower(double coins) { return std::log10(std::max(coins, 1.0)); }

// The scales shared by everything drawn in the plot area. The coins axis counts powers of ten, so
// a balance must go through CoinPower before it is placed.
struct Frame {
    PlotAxis time;
    PlotAxis coins;
    PlotAxis levels;
    TimeUnit unit;
};

Frame FrameFor(const ProgressionRecorder& recorder) {
    // At least one second, so that a recorder without samples still gets a time axis with some
    // length.
    const double end = std::max(recorder.Seconds(), 1.0);
    double topPower = 1.0;
    int topLevel = 1;
    for (const TimelinePoint& point : recorder.Timeline()) {
        // The top is rounded up to a whole power: 25,000 coins have a power of about 4.4, so the
        // axis ends at 5, labelled 1e5.
        topPower = std::max(topPower, std::ceil(CoinPower(point.coins)));
        topLevel = std::max({topLevel, point.playerLevel, point.vehicleLevel});
    }
    // A level can be reached between two timeline points, so the milestones are checked too. They
    // are in ascending order, which makes the last one the highest.
    for (const auto* milestones : {&recorder.PlayerLevels(), &recorder.VehicleLevels()}) {
        if (!milestones->empty()) topLevel = std::max(topLevel, milestones->back().level);
    }
    constexpr double kLevelStep = 10.0;
    // The axis ends on a full ten: a top level of 23 gives 30, and 30 stays 30.
    const double levelTop = std::ceil(topLevel / kLevelStep) * kLevelStep;
    // SVG's y grows downwards, so the two vertical axes start at the larger coordinate and larger
    // values land higher up.
    return {{0.0, end, kLeft, kWidth - kRight},
            {0.0, topPower, kHeight - kBottom, kTop},
            {0.0, levelTop, kHeight - kBottom, kTop},
            TimeUnitFor(end)};
}

std::string Point(double x, double y) { return CoordinateText(x) + "," + CoordinateText(y); }

// The words and the extra attributes are written unescaped, so callers must pass text free of
// markup characters; extra begins with its own space.
void Text(std::ostream& out, double x, double y, std::string_view anchor, const std::string& words,
          std::string_view extra = {}) {
    out << "<text x=\"" << CoordinateText(x) << "\" y=\"" << CoordinateText(y) << "\" text-anchor=\""
        << anchor << "\"" << extra << ">" << words << "</text>\n";
}

void Line(std::ostream& out, double x1, double y1, double x2, double y2, std::string_view stroke) {
    out << "<line x1=\"" << CoordinateText(x1) << "\" y1=\"" << CoordinateText(y1) << "\" x2=\""
        << CoordinateText(x2) << "\" y2=\"" << CoordinateText(y2) << "\" stroke=\"" << stroke << "\"/>\n";
}

void Polyline(std::ostream& out, const std::string& points, std::string_view colour) {
    if (points.empty()) return;
    out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"" << points
        << "\"/>\n";
}

void Stretches(std::ostream& out, const ProgressionRecorder& recorder, const Frame& frame) {
    const double top = frame.coins.to;
    const double bottom = frame.coins.from;
    for (const Stretch& stretch : recorder.Stretches()) {
        const double left = frame.time.Place(stretch.start);
        // A minimum width keeps short waits visible in long runs: 60 seconds of a 100-hour run
        // cover only 0.135 units of the 810 available and are widened to 0.5.
        const double width = std::max(frame.time.Place(stretch.start + stretch.length) - left, 0.5);
        out << "<rect x=\"" << CoordinateText(left) << "\" y=\"" << CoordinateText(top) << "\" width=\""
            << CoordinateText(width) << "\" height=\"" << CoordinateText(bottom - top) << "\" fill=\""
            << kStretchColour << "\"/>\n";
    }
}

void Axes(std::ostream& out, const Frame& frame) {
    const double bottom = frame.coins.from;
    const double top = frame.coins.to;
    const double left = frame.time.from;
    const double right = frame.time.to;
    Line(out, left, bottom, right, bottom, "#000000");
    Line(out, left, bottom, left, top, "#000000");
    Line(out, right, bottom, right, top, "#000000");

    // Ticks are chosen in the label's unit and converted back to seconds for placing. A five-hour
    // run gets a step of 0.5, and its first tick after zero lies at 1800 seconds.
    const double timeTop = frame.time.high / frame.unit.seconds;
    for (double tick : Ticks(0.0, timeTop, NiceStep(timeTop, kMostTicks))) {
        const double x = frame.time.Place(tick * frame.unit.seconds);
        Line(out, x, bottom, x, bottom + 5.0, "#000000");
        Text(out, x, bottom + 20.0, "middle", QuantityText(tick));
    }
    Text(out, (left + right) / 2.0, kHeight - 8.0, "middle", "play time (" + frame.unit.suffix + ")");

    // Whole powers of ten only: "1e2.5" is no label a reader wants.
    const double powerStep = std::max(1.0, NiceStep(frame.coins.high, kMostTicks));
    // For a top power of 5, NiceStep gives 0.5, which is raised to 1, so the labels run from 1e0
    // to 1e5.
    for (double tick : Ticks(0.0, frame.coins.high, powerStep)) {
        const double y = frame.coins.Place(tick);
        Line(out, left - 5.0, y, left, y, "#000000");
        // Only the coin ticks extend into grid lines; a second set for the levels would fall at
        // other heights.
        Line(out, left, y, right, y, "#e0e0e0");
        Text(out, left - 8.0, y + 4.0, "end", "1e" + QuantityText(tick));
    }
    // The rotation centre equals the text's own position, so the word turns in place and stays
    // centred along the axis. The level caption does the same in the other direction.
    Text(out, 18.0, (top + bottom) / 2.0, "middle", "coins",
         " transform=\"rotate(-90 18 " + CoordinateText((top + bottom) / 2.0) + ")\" fill=\"" + kCoinColour +
             "\"");

    // A top level of 30 gives a rough step of 2.5 and thus ticks every 5 levels.
    for (double tick : Ticks(0.0, frame.levels.high, NiceStep(frame.levels.high, kMostTicks))) {
        const double y = frame.levels.Place(tick);
        Line(out, right, y, right + 5.0, y, "#000000");
        Text(out, right + 8.0, y + 4.0, "start", QuantityText(tick));
    }
    Text(out, kWidth - 15.0, (top + bottom) / 2.0, "middle", "level",
         " transform=\"rotate(90 " + CoordinateText(kWidth - 15.0) + " " +
             CoordinateText((top + bottom) / 2.0) + ")\"");
}

std::string CoinPoints(const ProgressionRecorder& recorder, const Frame& frame) {
    std::string points;
    for (const TimelinePoint& point : recorder.Timeline()) {
        if (!points.empty()) points += ' ';
        // The logarithm is taken at the points only; between them the line runs straight on the
        // log scale.
        points += Point(frame.time.Place(point.seconds), frame.coins.Place(CoinPower(point.coins)));
    }
    return points;
}

// A level holds until the next milestone, then rises straight up.
std::string LevelSteps(const std::vector<Milestone>& milestones, const Frame& frame) {
    std::string points;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const double x = frame.time.Place(milestones[i].seconds);
        // Adds the corner at the new time but the old level, which makes the line run flat before
        // it rises. Level 1 at 0 s and level 2 at 60 s give (0, 1), (60, 1), (60, 2).
        if (i > 0) points += ' ' + Point(x, frame.levels.Place(milestones[i - 1].level)) + ' ';
        points += Point(x, frame.levels.Place(milestones[i].level));
    }
    // Carries the last level to the right edge. Without it the line would stop at the last
    // milestone, and a single milestone would leave one point and no visible line.
    if (!milestones.empty())
        points += ' ' + Point(frame.time.to, frame.levels.Place(milestones.back().level));
    return points;
}

void Legend(std::ostream& out) {
    struct Entry {
        const char* colour;
        const char* words;
    };
    const Entry entries[] = {{kCoinColour, "coins (log)"},
                             {kPlayerColour, "player level"},
                             {kVehicleColour, "vehicle level"},
                             {kStretchColour, "nothing affordable"}};
    // Entries start at fixed distances, x 80, 240, 400 and 560, so the words must fit into 160
    // units less the 20 taken by the swatch.
    double x = kLeft;
    for (const Entry& entry : entries) {
        out << "<rect x=\"" << CoordinateText(x) << "\" y=\"36.0\" width=\"14.0\" height=\"8.0\" fill=\""
            << entry.colour << "\"/>\n";
        Text(out, x + 20.0, 44.0, "start", entry.words);
        constexpr double kEntryWidth = 160.0;
        x += kEntryWidth;
    }
}

std::string Title(const ProgressionRecorder& recorder) {
    std::ostringstream title;
    // Without samples there is no milestone to read, so the title falls back to level 1. Otherwise
    // the last milestone is the highest level reached.
    const int player = recorder.PlayerLevels().empty() ? 1 : recorder.PlayerLevels().back().level;
    const int vehicle = recorder.VehicleLevels().empty() ? 1 : recorder.VehicleLevels().back().level;
    title << "Autoplay, " << QuantityText(recorder.Seconds() / 3600.0) << " h: player level " << player
          << ", vehicle level " << vehicle << ", waves " << recorder.WavesCleared() << " cleared / "
          << recorder.WavesLost() << " lost";
    return title.str();
}

}  // namespace

void WriteProgressionSvg(const ProgressionRecorder& recorder, std::ostream& out) {
    const Frame frame = FrameFor(recorder);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << CoordinateText(kWidth) << "\" height=\""
        << CoordinateText(kHeight) << "\" viewBox=\"0 0 " << CoordinateText(kWidth) << ' '
        << CoordinateText(kHeight) << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    // The white ground comes before everything else; written later, it would cover the drawing.
    out << "<rect x=\"0.0\" y=\"0.0\" width=\"" << CoordinateText(kWidth) << "\" height=\""
        << CoordinateText(kHeight) << "\" fill=\"#ffffff\"/>\n";
    Text(out, kWidth / 2.0, 22.0, "middle", Title(recorder), " font-size=\"15\"");
    Legend(out);
    // The shading goes in before the axes and curves, so that the grid lines and the data stay
    // visible on top of it.
    Stretches(out, recorder, frame);
    Axes(out, frame);
    Polyline(out, CoinPoints(recorder, frame), kCoinColour);
    Polyline(out, LevelSteps(recorder.PlayerLevels(), frame), kPlayerColour);
    Polyline(out, LevelSteps(recorder.VehicleLevels(), frame), kVehicleColour);
    out << "</svg>\n";
}

}  // namespace convoy::driver::autoplay
