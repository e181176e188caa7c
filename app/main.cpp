#include <charconv>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "driver/headless_driver.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/sqlite/sqlite_preference_store.h"

namespace {

constexpr std::string_view kUsage = "usage: convoy [--headless [--profile DIR] [--seed N] [--script FILE]]\n";

struct Options {
    bool headless = false;
    std::string profile;
    std::uint64_t seed = 1;
    std::optional<std::string> script;
};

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
        } else if (arg == "--seed" && hasValue) {
            const std::string_view value = argv[++i];
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
            if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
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

int RunHeadless(const Options& options) {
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
