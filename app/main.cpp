#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "core/game_host.h"
#include "driver/headless_driver.h"
#include "platform/audio_service.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/render/camera_rig.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/sqlite/sqlite_preference_store.h"
#include "platform/ui/touch_router.h"

namespace {

constexpr std::string_view kUsage =
    "usage: convoy [--profile DIR] [--seed N]\n"
    "              [--headless [--script FILE]]\n"
    "              [--screenshot FILE [--frames N]]   (headless: start, run N frames, write the picture)\n"
    "              [--window --frames N [--screenshot FILE]]   (the window, closed after N frames)\n";

// A frame that took longer than this (a stall, a breakpoint, a dragged window) counts as this long, so the
// game never jumps ahead by seconds at once.
constexpr double kLongestFrameSeconds = 0.1;

struct Options {
    bool headless = false;
    bool window = false;
    std::string profile;
    std::uint64_t seed = 1;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<long> frames;
};

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Nothing when the arguments do not make sense.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--profile" && hasValue) {
            options.profile = argv[++i];
        } else if (arg == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            long frames = 0;
            if (!ParseNumber(argv[++i], frames) || frames < 0) return std::nullopt;
            options.frames = frames;
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(argv[++i], options.seed)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (options.window && (options.headless || options.script || !options.frames)) return std::nullopt;
    if (options.script && options.screenshot) return std::nullopt;
    // A screenshot without the window is taken headless.
    if (options.screenshot && !options.window) options.headless = true;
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
    driver.setScreenshotRenderer([]() -> std::unique_ptr<convoy::platform::Renderer> {
        auto renderer = std::make_unique<convoy::platform::sdl::OffscreenRenderer>();
        if (!renderer->ready()) return nullptr;
        return renderer;
    });
    if (options.screenshot) {
        std::istringstream script("start\nframes " + std::to_string(options.frames.value_or(0)) +
                                  "\nscreenshot " + *options.screenshot + "\nquit\n");
        return driver.run(script);
    }
    if (!options.script) return driver.run(std::cin);
    std::ifstream script(*options.script);
    if (!script) {
        std::cerr << "convoy: cannot read the script " << *options.script << '\n';
        return convoy::driver::kExitBadScript;
    }
    return driver.run(script);
}

// The desktop game: the same host as the headless run, fed by the window's input and drawn into it.
class WindowGame {
  public:
    WindowGame(convoy::platform::sdl::SdlFrontEnd& frontEnd, const Options& options)
        : frontEnd_(frontEnd),
          speakers_(frontEnd_.audio()),
          store_(ProfileStoreOpener(options)()),
          host_(*store_, clock_, options.seed, journal_),
          frameLimit_(options.frames) {
        host_.caches().add(frontEnd_.renderer());
    }
    ~WindowGame() { host_.caches().remove(frontEnd_.renderer()); }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    void run() {
        host_.start();
        auto last = std::chrono::steady_clock::now();
        for (long frame = 0; !frontEnd_.quitRequested() && (!frameLimit_ || frame < *frameLimit_); ++frame) {
            frontEnd_.waitForNextFrame();
            handleInput();
            if (frontEnd_.quitRequested()) break;
            const auto now = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(now - last).count();
            last = now;
            host_.step(std::clamp(seconds, 0.0, kLongestFrameSeconds));
            journal_.TakeMessages();  // already logged; nobody reads them back in the window
            draw();
        }
    }

    bool screenshot(const std::string& file) { return frontEnd_.renderer().writePng(file); }
    void quit() { host_.quit(); }

  private:
    void handleInput() {
        for (const auto& event : frontEnd_.pollInput()) {
            if (const auto* touch = std::get_if<convoy::platform::TouchEvent>(&event)) {
                if (auto* engine = host_.engine()) router_.route(*engine, *touch);
            } else if (std::get<convoy::platform::AppEvent>(event) == convoy::platform::AppEvent::Pause) {
                host_.pause();
            } else if (std::get<convoy::platform::AppEvent>(event) == convoy::platform::AppEvent::Resume) {
                host_.resume();
            }
        }
    }

    void draw() {
        auto* engine = host_.engine();
        if (engine == nullptr) return;
        // The game may ask for a slower beat (battery saving).
        auto& pacer = frontEnd_.pacer();
        if (pacer.target() != engine->time().targetFrameRate())
            pacer.setTarget(engine->time().targetFrameRate());
        auto& renderer = frontEnd_.renderer();
        renderer.beginFrame(convoy::platform::BackgroundOf(*engine));
        renderer.draw(scene_.build(*engine));
        renderer.present();
    }

    convoy::platform::sdl::SdlFrontEnd& frontEnd_;
    // Installed before the game starts and kept until it is gone: the sound manager plays through it.
    convoy::platform::AudioServiceScope speakers_;
    convoy::platform::SystemClock clock_;
    std::unique_ptr<convoy::platform::PreferenceStore> store_;
    convoy::PlayJournal journal_;
    convoy::GameHost host_;
    convoy::platform::SceneRenderer scene_;
    convoy::platform::TouchRouter router_;
    std::optional<long> frameLimit_;
};

int RunWindow(const Options& options) {
    auto frontEnd = convoy::platform::sdl::SdlFrontEnd::Open();
    if (!frontEnd) {
        std::cerr << "convoy: no window could be opened; run with --headless\n";
        return convoy::driver::kExitRuntimeFailure;
    }
    WindowGame game(*frontEnd, options);
    game.run();
    const bool shot = !options.screenshot || game.screenshot(*options.screenshot);
    game.quit();
    if (!shot) {
        std::cerr << "convoy: cannot write the screenshot " << *options.screenshot << '\n';
        return convoy::driver::kExitRuntimeFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return convoy::driver::kExitBadScript;
    }
    try {
        return options->headless ? RunHeadless(*options) : RunWindow(*options);
    } catch (const std::exception& failure) {
        std::cerr << "convoy: " << failure.what() << '\n';
        return convoy::driver::kExitRuntimeFailure;
    }
}
