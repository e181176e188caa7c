#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "driver/autoplay/autoplay_report.h"
#include "driver/autoplay/autoplay_session.h"
#include "driver/headless_driver.h"
#include "economy/decimal_text.h"
#include "game/game_host.h"
#include "platform/audio_service.h"
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/profile_lock.h"
#include "platform/render/camera_rig.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/display_check.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sqlite/sqlite_preference_store.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/touch_router.h"
#include "platform/written_store_hook.h"

#ifdef __EMSCRIPTEN__
#include "driver/state_json.h"
#include "platform/web/browser_page.h"
#include "platform/web/browser_storage.h"
#else
#include "platform/curl/curl_http_client.h"
#include "platform/dbus/dbus_notification_popup.h"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: convoy [--profile DIR] [--seed N]\n"
    "              [--headless [--script FILE|-]]   (- or no script: the script comes on standard input)\n"
    "              [--autoplay HOURS [--mixed] [--report FILE]]   (headless: play HOURS of game time, "
    "report;\n"
    "                 --mixed: HOURS of the clock, played in four sittings a day)\n"
    "              [--screenshot FILE [--frames N]]   (headless: start, run N frames, write the picture)\n"
    "              [--window --frames N [--screenshot FILE]]   (the window, closed after N frames)\n"
    "              [--safe-area TOP,BOTTOM]   (a notched phone: logical pixels cut out at the top, bottom)\n";

// A frame that took longer than this (a stall, a breakpoint, a dragged window) counts as this long, so the
// game never jumps ahead by seconds at once.
constexpr double kLongestFrameSeconds = 0.1;

// A year of play is more than any report needs, and keeps the frame count far from overflowing.
constexpr double kLongestAutoplayHours = 24.0 * 365.0;

struct Options {
    bool headless = false;
    bool window = false;
    std::string profile;
    std::uint64_t seed = 1;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<long> frames;
    std::optional<double> autoplayHours;
    std::optional<std::string> report;
    bool mixed = false;
    std::optional<convoy::platform::DisplayInfo> display;
};

// Why the arguments do not make sense, said before the usage.
struct OptionError {
    std::string what;
};

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// "TOP,BOTTOM": two insets of 0 or more.
std::optional<convoy::platform::DisplayInfo> ParseSafeArea(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto top = convoy::ParseDecimal(text.substr(0, comma));
    const auto bottom = convoy::ParseDecimal(text.substr(comma + 1));
    if (!top || !bottom || *top < 0.0 || *bottom < 0.0) return std::nullopt;
    return convoy::platform::NotchedDisplay(static_cast<float>(*top), static_cast<float>(*bottom));
}

std::optional<double> ParseHours(std::string_view text) {
    const auto hours = convoy::ParseDecimal(text);
    if (!hours || *hours <= 0.0 || *hours > kLongestAutoplayHours) return std::nullopt;
    return hours;
}

// The combinations that cannot run together.
std::optional<OptionError> CheckCombination(const Options& options) {
    if (options.window && (options.headless || options.script || !options.frames))
        return OptionError{"--window needs --frames and takes no --headless or --script"};
    if (options.script && options.screenshot) return OptionError{"--script and --screenshot do not mix"};
    if (options.autoplayHours && (options.window || options.script || options.screenshot || options.frames))
        return OptionError{"--autoplay plays on its own: no --window, --script, --screenshot or --frames"};
    if (options.report && !options.autoplayHours) return OptionError{"--report goes with --autoplay"};
    if (options.mixed && !options.autoplayHours) return OptionError{"--mixed goes with --autoplay"};
    return std::nullopt;
}

std::variant<Options, OptionError> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takesValue = arg == "--profile" || arg == "--script" || arg == "--screenshot" ||
                                arg == "--frames" || arg == "--seed" || arg == "--autoplay" ||
                                arg == "--report" || arg == "--safe-area";
        if (takesValue && i + 1 >= argc) return OptionError{std::string(arg) + " needs a value"};
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--mixed") {
            options.mixed = true;
        } else if (arg == "--profile") {
            options.profile = argv[++i];
        } else if (arg == "--script") {
            options.script = argv[++i];
        } else if (arg == "--screenshot") {
            options.screenshot = argv[++i];
        } else if (arg == "--report") {
            options.report = argv[++i];
        } else if (arg == "--frames") {
            long frames = 0;
            const std::string_view value = argv[++i];
            if (!ParseNumber(value, frames) || frames < 0)
                return OptionError{"--frames needs a whole number of frames, got " + Quoted(value)};
            options.frames = frames;
        } else if (arg == "--seed") {
            const std::string_view value = argv[++i];
            if (!ParseNumber(value, options.seed))
                return OptionError{"--seed needs a whole number, got " + Quoted(value)};
        } else if (arg == "--safe-area") {
            const std::string_view value = argv[++i];
            options.display = ParseSafeArea(value);
            if (!options.display)
                return OptionError{"--safe-area needs TOP,BOTTOM in logical pixels, got " + Quoted(value)};
        } else if (arg == "--autoplay") {
            const std::string_view value = argv[++i];
            options.autoplayHours = ParseHours(value);
            if (!options.autoplayHours) {
                return OptionError{"--autoplay needs a number of game hours above 0 and at most " +
                                   std::to_string(static_cast<int>(kLongestAutoplayHours)) + ", got " +
                                   Quoted(value)};
            }
        } else {
            return OptionError{"unknown argument " + Quoted(arg)};
        }
    }
    if (auto error = CheckCombination(options)) return *error;
    // A screenshot or an autoplay run without the window is headless.
    if ((options.screenshot || options.autoplayHours) && !options.window) options.headless = true;
    return options;
}

std::optional<std::filesystem::path> ProfileDir(const Options& options) {
    return convoy::platform::ResolveProfileDir(options.profile, convoy::platform::ProcessEnvironment);
}

convoy::driver::HeadlessDriver::StoreOpener ProfileStoreOpener(const Options& options) {
    const auto dir = ProfileDir(options);
    if (!dir) {
        convoy::platform::LogWarning("no profile directory: this run keeps nothing");
        return [] { return std::make_unique<convoy::platform::MemoryPreferenceStore>(); };
    }
    return [dir = *dir] { return convoy::platform::OpenProfileStore(dir); };
}

// Rasterised pictures are kept here between runs; empty (drawn anew each run) when there is no such place.
std::filesystem::path RasterCacheDir() {
    const auto cache = convoy::platform::ResolveCacheDir(convoy::platform::ProcessEnvironment);
    return cache ? *cache / "pictures" : std::filesystem::path();
}

long PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;  // the kernel counts KiB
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
    if (options.mixed) autoplay.day = convoy::driver::autoplay::MixedDay();
    convoy::driver::autoplay::AutoplaySession session(*store, convoy::platform::SystemClock().utcNow(),
                                                      autoplay);
    if (!session.Run()) {
        std::cerr << "convoy: the game was not ready to play\n";
        return convoy::driver::kExitRuntimeFailure;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    convoy::driver::autoplay::WriteSummary(session.Recorder(), std::cout);
    convoy::driver::autoplay::WriteDayLines(session.Days(), std::cout);
    std::cout << "autoplay: " << session.Frames() << " frames in " << wall.count()
              << " s wall time, peak memory " << PeakMemoryMiB() << " MiB\n";
    const std::string report = options.report.value_or("autoplay.csv");
    if (!convoy::driver::autoplay::WriteReport(session.Recorder(), session.Days(), report, std::cerr))
        return convoy::driver::kExitRuntimeFailure;
    return convoy::driver::kExitOk;
}

int RunHeadless(const Options& options) {
    if (options.autoplayHours) return RunAutoplay(options);
    convoy::driver::HeadlessDriver driver(ProfileStoreOpener(options), options.seed,
                                          convoy::platform::SystemClock().utcNow(), std::cout, std::cerr);
    driver.setProfileDir(ProfileDir(options));
    driver.setScreenshotRenderer([]() -> std::unique_ptr<convoy::platform::Renderer> {
        auto renderer = std::make_unique<convoy::platform::sdl::OffscreenRenderer>();
        if (!renderer->ready()) return nullptr;
        renderer->keepRastersIn(RasterCacheDir());
        return renderer;
    });
    if (options.screenshot) {
        std::istringstream script("start\nframes " + std::to_string(options.frames.value_or(0)) +
                                  "\nscreenshot " + *options.screenshot + "\nquit\n");
        return driver.run(script);
    }
    // "-" is standard input, as for most tools; no script at all reads it too.
    if (!options.script || *options.script == "-") return driver.run(std::cin);
    std::error_code notThere;
    if (std::filesystem::is_directory(*options.script, notThere)) {
        std::cerr << "convoy: the script " << *options.script << " is a directory, not a file\n";
        return convoy::driver::kExitBadScript;
    }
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
    WindowGame(convoy::platform::sdl::SdlFrontEnd& frontEnd, const Options& options,
               std::unique_ptr<convoy::platform::PreferenceStore> store,
               std::optional<std::filesystem::path> profileDir)
        : frontEnd_(frontEnd),
          speakers_(frontEnd_.audio()),
          store_(std::move(store)),
          host_(*store_, clock_, options.seed, journal_),
          frameLimit_(options.frames) {
        host_.caches().add(frontEnd_.renderer());
        host_.setProfileDir(std::move(profileDir));
        host_.publisher().askConsentOnFirstRun = true;
        host_.setOpenUrl([this](std::string_view url) { browser_.open(url); });
    }
    ~WindowGame() { host_.caches().remove(frontEnd_.renderer()); }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    void run() {
        start();
        while (running()) {
            frontEnd_.waitForNextFrame();
            frame();
        }
    }

    void start() {
        host_.start();
        last_ = std::chrono::steady_clock::now();
    }
    bool running() const {
        return !frontEnd_.quitRequested() && !host_.quitAsked() && (!frameLimit_ || frames_ < *frameLimit_);
    }
    void frame() {
        ++frames_;
        handleInput();
        if (frontEnd_.quitRequested()) return;
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        const double step = std::clamp(seconds, 0.0, kLongestFrameSeconds);
        host_.step(step);
        playedSeconds_ += step;
        journal_.TakeMessages();  // already logged; nobody reads them back in the window
        deliverDueNotifications(now);
        draw();
    }
    void pause() { host_.pause(); }
    void resume() { host_.resume(); }
    // The game time stepped so far: the wall time, less the stalls cut short and the pauses.
    double playedSeconds() const { return playedSeconds_; }
#ifdef __EMSCRIPTEN__
    // What the headless driver's dump shows (the window reads no messages back, so taking them loses none).
    std::string state() { return convoy::driver::DumpState(&host_, std::nullopt, journal_).dump(); }
#endif

    bool screenshot(const std::string& file) { return frontEnd_.renderer().writePng(file); }
    void quit() { host_.quit(); }

  private:
    void handleInput() {
        for (const auto& event : frontEnd_.pollInput()) {
            if (const auto* touch = std::get_if<convoy::platform::TouchEvent>(&event)) {
                if (auto* engine = host_.engine()) router_.route(*engine, *touch);
            } else if (std::get<convoy::platform::AppEvent>(event) == convoy::platform::AppEvent::Pause) {
                // A finger on the window does not outlast the focus: the next touch is a new one.
                router_ = {};
                host_.pause();
            } else if (std::get<convoy::platform::AppEvent>(event) == convoy::platform::AppEvent::Resume) {
                host_.resume();
            }
        }
    }

    // A reminder can come due while the game still runs minimised: the desktop shows it (checked once a
    // second, and only with a session bus to show it on). A page has no session bus.
    void deliverDueNotifications([[maybe_unused]] std::chrono::steady_clock::time_point now) {
#ifndef __EMSCRIPTEN__
        if (!popup_ || now < nextDelivery_) return;
        nextDelivery_ = now + std::chrono::seconds{1};
        host_.notifications().DeliverDue(*popup_);
#endif
    }

    void draw() {
        auto* engine = host_.engine();
        if (engine == nullptr) return;
        // The game may ask for a slower beat (battery saving).
        auto& pacer = frontEnd_.pacer();
        if (pacer.target() != engine->time().targetFrameRate())
            pacer.setTarget(engine->time().targetFrameRate());
        auto& renderer = frontEnd_.renderer();
        // The first picture goes out before the rest of its scene is got ready: the player waits on it, and
        // the loading screen it shows holds long enough for the preparation in the next frame.
        if (shownFrame_) preparation_.afterStep(*engine, renderer);
        renderer.beginFrame(convoy::platform::BackgroundOf(*engine));
        renderer.draw(scene_.build(*engine));
        renderer.present();
        shownFrame_ = true;
    }

    convoy::platform::sdl::SdlFrontEnd& frontEnd_;
    // Installed before the game starts and kept until it is gone: the sound manager plays through it.
    convoy::platform::AudioServiceScope speakers_;
    convoy::platform::SystemClock clock_;
    std::unique_ptr<convoy::platform::PreferenceStore> store_;
    convoy::PlayJournal journal_;
    convoy::platform::sdl::SdlUrlOpener browser_;
    convoy::GameHost host_;
    convoy::platform::SceneRenderer scene_;
    convoy::platform::ScenePreparation preparation_;
    convoy::platform::TouchRouter router_;
    std::optional<long> frameLimit_;
    long frames_ = 0;
    double playedSeconds_ = 0.0;
    std::chrono::steady_clock::time_point last_;
    bool shownFrame_ = false;
#ifndef __EMSCRIPTEN__
    std::unique_ptr<convoy::platform::dbus::DbusNotificationPopup> popup_ =
        convoy::platform::dbus::DbusNotificationPopup::Connect();
    std::chrono::steady_clock::time_point nextDelivery_{};
#endif
};

#ifdef __EMSCRIPTEN__
// The browser page: it calls in once a frame and the game lives as long as the tab, so nothing here may
// block or return the game's objects to the stack.
constexpr std::string_view kBrowserProfileDir = "/convoy";

struct BrowserPage {
    std::unique_ptr<convoy::platform::sdl::SdlFrontEnd> frontEnd;
    convoy::platform::SqlitePreferenceStore* saves = nullptr;  // owned by the game
    std::unique_ptr<WindowGame> game;
};

// False once the page can go on no more.
bool BrowserFrame(const Options& options, BrowserPage& page) {
    namespace web = convoy::platform::web;
    if (!page.game) {
        switch (web::SavedFolderStatus()) {
            case web::SavedFolder::Loading:
                return true;  // the saved game is still being locked and read from the browser
            case web::SavedFolder::InUse:
                // As a second copy on the desktop: a tab playing on the other tab's save would overwrite
                // its progress with its own, so this one starts no game at all.
                std::cerr << "convoy: the game is open in another tab of this browser; this tab leaves its "
                             "save alone\n";
                web::ShowGameOpenElsewhere();
                return false;
            case web::SavedFolder::Ready:
                break;
        }
        page.frontEnd = convoy::platform::sdl::SdlFrontEnd::Open();
        if (!page.frontEnd) {
            std::cerr << "convoy: the page has no canvas to draw in\n";
            return false;
        }
        auto saves = std::make_unique<convoy::platform::SqlitePreferenceStore>(
            std::filesystem::path(kBrowserProfileDir) / convoy::platform::kProfileStoreFileName);
        page.saves = saves.get();
        auto store =
            std::make_unique<convoy::platform::WrittenStoreHook>(std::move(saves), web::SyncSavedFolder);
        // No profile folder for the analytics log: a growing file there would be copied to IndexedDB whole
        // at every save.
        page.game = std::make_unique<WindowGame>(*page.frontEnd, options, std::move(store), std::nullopt);
        web::OnPageHidden([&page](bool hidden) {
            if (!hidden) {
                page.game->resume();
                return;
            }
            page.game->pause();  // saves what the pause saves on a phone
            // A tab is closed without the clean end that refreshes the desktop's backup: hiding is the last
            // sure moment, and a damaged file starts again from this copy.
            page.saves->backup();
            web::StoreSavedFolderNow();
        });
        web::OnStateAsked([&page] { return page.game->state(); });
        page.game->start();
    }
    page.game->frame();
    web::SetFrameInterval(60 / std::max(page.frontEnd->pacer().target(), 1));
    web::FrameShown(page.game->playedSeconds());
    return true;
}

int RunInBrowser(const Options& options) {
    namespace web = convoy::platform::web;
    static BrowserPage page;
    web::MountSavedFolder(std::string(kBrowserProfileDir));
    web::RunFrames([options] {
        // The frames run after main has returned, outside its try: a failure is reported here.
        bool goOn = false;
        try {
            goOn = BrowserFrame(options, page);
        } catch (const std::exception& failure) {
            std::cerr << "convoy: " << failure.what() << '\n';
        }
        if (!goOn) web::StopFrames();
    });
    return 0;
}
#endif

int RunWindow(const Options& options) {
#ifdef __EMSCRIPTEN__
    return RunInBrowser(options);
#endif
    if (!convoy::platform::sdl::DisplayNamed(convoy::platform::ProcessEnvironment)) {
        std::cerr << "convoy: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "run headless instead: convoy --headless --script FILE (or - for standard input), or "
                     "convoy --screenshot FILE\n";
        return convoy::driver::kExitRuntimeFailure;
    }
    convoy::platform::sdl::FrontEndSettings settings;
    settings.rasterCache = RasterCacheDir();
    auto frontEnd = convoy::platform::sdl::SdlFrontEnd::Open(settings);
    if (!frontEnd) {
        std::cerr << "convoy: no window could be opened; run with --headless\n";
        return convoy::driver::kExitRuntimeFailure;
    }
    WindowGame game(*frontEnd, options, ProfileStoreOpener(options)(), ProfileDir(options));
    game.run();
    const bool shot = !options.screenshot || game.screenshot(*options.screenshot);
    // Off the screen before the save and the audio thread are waited for.
    frontEnd->hideWindow();
    game.quit();
    if (!shot) {
        std::cerr << "convoy: cannot write the screenshot " << *options.screenshot << '\n';
        return convoy::driver::kExitRuntimeFailure;
    }
    return 0;
}

#ifndef __EMSCRIPTEN__
// Holds the profile for the whole run, so a second copy cannot mix its saves into ours. The exit code when
// another copy holds it; nothing when this run may go on (it holds the profile, keeps none, or the lock
// cannot even be made, as in a read-only directory, where the store itself says that nothing is kept).
std::optional<int> LockProfile(const Options& options, std::unique_ptr<convoy::platform::ProfileLock>& lock) {
    // An autoplay run without --profile plays in memory and never touches the everyday save.
    if (options.autoplayHours && options.profile.empty()) return std::nullopt;
    const auto dir =
        convoy::platform::ResolveProfileDir(options.profile, convoy::platform::ProcessEnvironment);
    if (!dir) return std::nullopt;
    auto outcome = convoy::platform::ProfileLock::Outcome::Held;
    lock = convoy::platform::ProfileLock::Take(*dir, outcome);
    if (outcome != convoy::platform::ProfileLock::Outcome::InUse) return std::nullopt;
    const std::string message = convoy::platform::ProfileInUseMessage(*dir);
    std::cerr << "convoy: " << message << '\n';
    if (!options.headless) convoy::platform::sdl::ShowErrorBox("Convoy", message);
    return convoy::driver::kExitProfileInUse;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(argc, argv);
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::cerr << "convoy: " << error->what << '\n' << kUsage;
        return convoy::driver::kExitBadScript;
    }
    const auto& options = std::get<Options>(parsed);
    if (options.display) convoy::platform::SimulateDisplay(options.display);
#ifndef __EMSCRIPTEN__
    // A page has no profile folder to lock, and no HTTP client: nothing gives it an address to fetch.
    std::unique_ptr<convoy::platform::ProfileLock> lock;
    if (const auto refused = LockProfile(options, lock)) return *refused;
    convoy::platform::curl::CurlHttpClient http;
    const convoy::platform::HttpServiceScope network(http);
#endif
    try {
        return options.headless ? RunHeadless(options) : RunWindow(options);
    } catch (const std::exception& failure) {
        std::cerr << "convoy: " << failure.what() << '\n';
        return convoy::driver::kExitRuntimeFailure;
    }
}
