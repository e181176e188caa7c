#include <cmath>

#include "economy/helper.h"
#include "economy/text_builder.h"
#include "platform/date_time.h"
#include "platform/services.h"

namespace convoy {
namespace {

// Helper's own text buffer. Like every caller, main thread only.
TextBuilder& DurationText() {
    static TextBuilder text;
    text.Clear();
    return text;
}

// Each part gets a leading "0" when it is below 10.
void AppendPart(TextBuilder& text, double part) {
    if (part < 10.0) text.Append("0");
    text.AppendRounded(part);
}

void AppendPart(TextBuilder& text, int part) {
    if (part < 10) text.Append("0");
    text.AppendInteger(part);
}

}  // namespace

std::string Helper::ConvertToTime(double time) {
    // Whole seconds only: rounding a part afterwards could show "010" or "60".
    time = std::floor(time);
    const double seconds = std::fmod(time, 60.0);
    const double minutes = std::fmod((time - seconds) / 60.0, 60.0);
    const double hours = (time - seconds - minutes * 60.0) / 3600.0;
    TextBuilder& text = DurationText();
    AppendPart(text, hours);
    text.Append(":");
    AppendPart(text, minutes);
    text.Append(":");
    AppendPart(text, seconds);
    return text.ToString();
}

std::string Helper::ConvertToTime(int time) {
    TextBuilder& text = DurationText();
    AppendPart(text, time / 60);
    text.Append(":");
    AppendPart(text, time % 60);
    return text.ToString();
}

platform::UtcTime Helper::GetUtcTime() { return platform::UtcNow(); }

std::string Helper::GetUtcTimeString() { return platform::FormatStoredTime(platform::UtcNow()); }

// The same full date-and-time form: stored stamps are read back with one parser.
std::string Helper::GetUtcTimeStringNonHours() { return GetUtcTimeString(); }

std::string Helper::GetDefaultUTCTimeString() { return "01/01/2000"; }

}  // namespace convoy
