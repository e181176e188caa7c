#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "driver/autoplay/autoplay_report.h"
#include "driver/autoplay/autoplay_session.h"
#include "driver/headless_driver.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/sqlite/sqlite_preference_store.h"

namespace {

constexpr std::string_view kUsage =
    "usage: convoy [--headless [--profile DIR] [--seed N] [--script FILE | --autoplay HOURS [--report "
    "FILE]]]\n";

struct Options {
    bool headless = false;
    std::string profile;
    std::uint64_t seed = 1;
    std::optional<std::string> script;
    std::optional<double> autoplayHours;
    std::string report = "autoplay.csv";
};

bool ParseHours(std::string_view text, double& hours) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hours);
    return error == std::errc{} && end == text.data() + text.size() && hours > 0.0;
}

// Nothing when the arguments do not make sense.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--profile" && hasValue) {
            options.profile = argv[++i];
        } else if (arg == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (arg == "--autoplay" && hasValue) {
            double hours = 0.0;
            if (!ParseHours(argv[++i], hours)) return std::nullopt;
            options.autoplayHours = hours;
        } else if (arg == "--report" && hasValue) {
            options.report = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            const std::string_view value = argv[++i];
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
            if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (options.script && options.autoplayHours) return std::nullopt;
    return options;
}

convoy::driver::HeadlessDriver::StoreOpener ProfileStoreOpener(const Options& options) {
    const auto dir =
        convoy::platform::ResolveProfileDir(options.profile, convoy::platform::ProcessEnvironment);
    if (!dir) {
        convoy::platform::LogWarning("no profile directory: this run keeps nothing");
        return [] { return std::make_unique<convoy::platform::MemoryPreferenceStore>(); };
    }
    return [dir = *dir] { return convoy::platform::OpenProfileStore(dir); };
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int RunAutoplay(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    // A day of play says millions of debug lines; only warnings and errors reach the console.
    const convoy::platform::ScopedLogSink quiet([](convoy::platform::LogLevel level, std::string_view line) {
        if (level != convoy::platform::LogLevel::Debug) std::cerr << line << '\n';
    });
    // A run without a profile plays a new player in memory and never touches the everyday save.
    auto store = options.profile.empty() ? std::make_unique<convoy::platform::MemoryPreferenceStore>()
                                         : convoy::platform::OpenProfileStore(options.profile);
    convoy::driver::autoplay::AutoplayOptions autoplay;
    autoplay.hours = *options.autoplayHours;
    autoplay.seed = options.seed;
    convoy::driver::autoplay::AutoplaySession session(*store, convoy::platform::SystemClock().utcNow(),
                                                      autoplay);
    if (!session.Run()) {
        std::cerr << "convoy: the game was not ready to play\n";
        return convoy::driver::kExitRuntimeFailure;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    convoy::driver::autoplay::WriteSummary(session.Recorder(), std::cout);
    std::cout << "autoplay: " << session.Frames() << " frames in " << wall.count()
              << " s wall time, peak memory " << PeakMemoryKiB() / 1024 << " MiB\n";
    if (!convoy::driver::autoplay::WriteReport(session.Recorder(), options.report, std::cerr))
        return convoy::driver::kExitRuntimeFailure;
    return convoy::driver::kExitOk;
}

int RunHeadless(const Options& options) {
    if (options.autoplayHours) return RunAutoplay(options);
    convoy::driver::HeadlessDriver driver(ProfileStoreOpener(options), options.seed,
                                          convoy::platform::SystemClock().utcNow(), std::cout, std::cerr);
    if (!options.script) return driver.run(std::cin);
    std::ifstream script(*options.script);
    if (!script) {
        std::cerr << "convoy: cannot read the script " << *options.script << '\n';
        return convoy::driver::kExitBadScript;
    }
    return driver.run(script);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return convoy::driver::kExitBadScript;
    }
    if (!options->headless) {
        std::cout << "convoy: the game window is not built yet; run with --headless\n";
        return 0;
    }
    try {
        return RunHeadless(*options);
    } catch (const std::exception& failure) {
        std::cerr << "convoy: " << failure.what() << '\n';
        return convoy::driver::kExitRuntimeFailure;
    }
}
