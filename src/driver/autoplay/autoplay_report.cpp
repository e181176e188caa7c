/*
 * Puts a finished run on disk as a table and a picture, and on the console as one line. The format
 * writers only fill a stream; one shared helper opens the file, runs the writer and turns a stream
 * failure into a message and a false result.
 */
#include "driver/autoplay/autoplay_report.h"

#include <fstream>
#include <ostream>

#include "driver/autoplay/progression_csv.h"
#include "driver/autoplay/progression_svg.h"
#include "driver/autoplay/report_number.h"

namespace convoy::driver::autoplay {
namespace {

template <class Writer>
bool WriteFile(const std::filesystem::path& path, std::ostream& errors, Writer write) {
    std::ofstream file(path);
    if (file) write(file);
    // Tested after the writer, so one check covers a file that did not open and a write that
    // failed midway.
    if (!file) {
        errors << "convoy: cannot write the report " << path.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path SvgPathFor(const std::filesystem::path& csv) {
    // The comparison is case-sensitive: "run.CSV" becomes "run.CSV.svg". The copy is needed
    // because replace_extension changes the path in place.
    if (csv.extension() == ".csv") return std::filesystem::path(csv).replace_extension(".svg");
    return std::filesystem::path(csv.string() + ".svg");
}

bool WriteReport(const ProgressionRecorder& recorder, const std::vector<DayTally>& days,
                 const std::filesystem::path& csv, std::ostream& errors) {
    const bool table = WriteFile(csv, errors, [&](std::ostream& out) {
        WriteProgressionCsv(recorder, out);
        WriteDayRows(days, out);
    });
    // Tried even when the table failed, so one bad path does not cost the other file.
    const bool picture =
        WriteFile(SvgPathFor(csv), errors, [&](std::ostream& out) { WriteProgressionSvg(recorder, out); });
    return table && picture;
}

void WriteSummary(const ProgressionRecorder& recorder, std::ostream& out) {
    // An empty list counts as level 1; back() must not be called on it.
    const int player = recorder.PlayerLevels().empty() ? 1 : recorder.PlayerLevels().back().level;
    const int vehicle = recorder.VehicleLevels().empty() ? 1 : recorder.VehicleLevels().back().level;
    out << "autoplay: " << QuantityText(recorder.Seconds() / 3600.0) << " h played, player level " << player
        << ", vehicle level " << vehicle << ", waves " << recorder.WavesCleared() << " cleared / "
        << recorder.WavesLost() << " lost, longest wait with nothing affordable "
        << SecondsText(recorder.LongestStretch()) << " s\n";
}

}  // namespace convoy::driver::autoplay
