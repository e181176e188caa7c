#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/random.h"
#include "platform/services.h"

namespace convoy::testing {

inline platform::UtcTime At(const char* iso) { return *platform::ParseIsoTime(iso); }

// A memory store, a fake clock at a fixed instant and a seeded random source, installed for one test.
struct TestServices {
    platform::MemoryPreferenceStore prefs;
    platform::FakeClock clock{At("2026-01-01T10:00:00Z")};
    platform::Random random{1};
    platform::ServicesScope scope{{prefs, clock, random}};
};

// Collects log lines instead of printing them.
class LogCapture {
  public:
    LogCapture()
        : sink_([this](platform::LogLevel level, std::string_view line) {
              lines.push_back({level, std::string(line)});
          }) {}

    struct Line {
        platform::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    bool contains(std::string_view fragment) const {
        for (const auto& line : lines) {
            if (line.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

  private:
    platform::ScopedLogSink sink_;
};

}  // namespace convoy::testing
