/*
 * Plays a script against a game it hosts: run parses a line, execute dispatches it, and a returned
 * Stop ends the run with a message and an exit code. Game frames run through runFrames and
 * advance, which move the fake clock together with the host, while the clock commands shift the
 * time without running a frame. startGame builds a host around the driver's store, clock and
 * journal, and endGame tears it down. The clock, journal and renderer carry over from one game to
 * the next, but the store is opened anew.
 */
#include "driver/headless_driver.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "board/game_manager.h"
#include "core/data_table.h"
#include "driver/ads_command.h"
#include "driver/alert_command.h"
#include "driver/frame_order.h"
#include "driver/heard_sounds.h"
#include "driver/publisher_command.h"
#include "driver/state_json.h"
#include "economy/application_manager.h"
#include "platform/date_time.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/button.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/touch_router.h"
#include "services/firebase_remote_config_controller.h"
#include "ui/ui_consent_dialog.h"
#include "ui/ui_language_manager.h"

namespace convoy::driver {
namespace {

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

// Where a drag ends: the delete house, or where the centre of cell "C R" lies (or would lie: a cell off
// the board or not yet usable is a drop the board refuses).
std::optional<platform::Vector3> DragTarget(const GameManager& board, const std::string& words) {
    if (words == "delete") return board.DeleteHousePosition();
    std::istringstream parts(words);
    int column = 0;
    int row = 0;
    std::string extra;
    // Exactly two integers pass: "3" fails on the missing row, and "3 4 5" or "3 4x" fails because
    // something is left over.
    if (!(parts >> column >> row) || (parts >> extra)) return std::nullopt;
    return board.GetPositionWithIndex(column, row);
}

}  // namespace

// The store is opened through the member openStore_, since the parameter has already been moved
// from; this relies on openStore_ being declared before store_. The scripted network interfaces
// are set here, before a game can start.
HeadlessDriver::HeadlessDriver(StoreOpener openStore, std::uint64_t seed, platform::UtcTime startUtc,
                               std::ostream& out, std::ostream& errors)
    : openStore_(std::move(openStore)),
      seed_(seed),
      out_(out),
      errors_(errors),
      clock_(startUtc),
      store_(openStore_()) {
    UseScriptedInterfaces();
}

HeadlessDriver::~HeadlessDriver() = default;

int HeadlessDriver::run(std::istream& script) {
    std::string text;
    int line = 0;
    while (!quit_ && std::getline(script, text)) {
        // The number rises even for a line that yields no command, so messages name the line as
        // the script's reader counts it.
        auto parsed = ParseScriptLine(text, ++line);
        if (!parsed) continue;
        if (const auto* error = std::get_if<ScriptError>(&*parsed)) {
            errors_ << "convoy: " << Describe(*error) << '\n';
            return kExitBadScript;
        }
        if (auto stop = execute(std::get<ScriptCommand>(*parsed))) {
            errors_ << "convoy: line " << line << ": " << stop->message << '\n';
            return stop->code;
        }
        // The game asked to end (the player dismissed the VPN warning): the run ends as with `quit`.
        if (host_ && host_->quitAsked()) {
            endGame(true);
            quit_ = true;
        }
    }
    endGame(true);
    return kExitOk;
}

// Commands that work without a game are tried first. Those past the running check may dereference
// host_ freely, so a new command that touches the host belongs below it.
HeadlessDriver::Outcome HeadlessDriver::execute(const ScriptCommand& command) {
    const std::string& name = command.name;
    if (name.starts_with("prefs")) return prefs(command);
    if (name.starts_with("clock")) return clock(command);
    if (name == "start") return startGame(command);
    if (name == "dump") {
        dump();
        return std::nullopt;
    }
    if (name == "quit") {
        endGame(true);
        quit_ = true;
        return std::nullopt;
    }
    if (name == "buttons") {
        printButtons();
        return std::nullopt;
    }
    if (name == "opened") {
        printOpened();
        return std::nullopt;
    }
    if (name == "safe-area") return safeArea(command);

    if (!host_ || !host_->isRunning()) return needsGame(command);
    if (name == "advance") {
        if (command.number(0) < 0)
            return Stop{kExitBadScript, "advance needs a non-negative number of seconds"};
        if (command.number(0) > LongestAdvanceSeconds) {
            return Stop{kExitBadScript, "advance runs at most a year of game time (" +
                                            std::to_string(static_cast<long>(LongestAdvanceSeconds)) +
                                            " s) in one command"};
        }
        // The year check alone is not enough: 200000 seconds is far less than a year but means
        // 12,000,000 frames, over the limit of 10,000,000.
        if (command.number(0) / FrameSeconds > static_cast<double>(LongestFrameRun)) {
            return Stop{kExitBadScript,
                        "advance runs at most " + std::to_string(LongestFrameRun) + " frames (" +
                            std::to_string(static_cast<long>(LongestFrameRun * FrameSeconds)) +
                            " s) in one command"};
        }
        advance(command.number(0));
    } else if (name == "frames") {
        if (command.integer(0) < 0) return Stop{kExitBadScript, "frames needs a non-negative count"};
        if (command.integer(0) > LongestFrameRun) {
            return Stop{kExitBadScript,
                        "frames runs at most " + std::to_string(LongestFrameRun) + " frames in one command"};
        }
        runFrames(command.integer(0));
    } else if (name == "press") {
        return press(command);
    } else if (name == "alert") {
        return alert(command);
    } else if (name == "open") {
        return open(command);
    } else if (name == "consent" || name.starts_with("remote") || name == "vpn" ||
               name.starts_with("dialog")) {
        return publisher(command);
    } else if (name == "tap-cell" || name == "drag-cell") {
        return handleCell(command);
    } else if (name.starts_with("touch")) {
        return touch(command);
    } else if (name == "screenshot") {
        return screenshot(command);
    } else if (name == "pause") {
        // A finger on the screen does not outlast the focus: the next touch is a new one.
        router_ = {};
        host_->pause();
    } else if (name == "resume") {
        host_->resume();
    } else if (name == "restart") {
        // endGame drops the host, so startGame does not refuse with "already running". The clock
        // keeps its time across the restart.
        endGame(true);
        return startGame(command);
    } else if (name == "crash") {
        // The host is gone afterwards, but the script goes on and can use 'start' again.
        endGame(false);
    } else if (name == "ads") {
        if (auto problem = RunAdsCommand(host_->ads(), command.args[0]))
            return Stop{kExitRuntimeFailure, *problem};
    } else if (name == "frame-order") {
        for (const std::string& entry : FrameOrder(*host_->engine())) out_ << "frame " << entry << '\n';
    }
    return std::nullopt;
}

HeadlessDriver::Stop HeadlessDriver::needsGame(const ScriptCommand& command) const {
    return {kExitBadScript, Quoted(command.name) + " needs a running game ('start' first)"};
}

// The arguments are the key, then for a set the type and the value. The store is the same object a
// running game was given, so a change made during a game goes to that game's store.
HeadlessDriver::Outcome HeadlessDriver::prefs(const ScriptCommand& command) {
    const std::string& key = command.args[0];
    if (command.name == "prefs get") {
        out_ << PrefEntry(key, store_->find(key)).dump() << '\n';
    } else if (command.name == "prefs del") {
        store_->deleteKey(key);
    } else {
        const std::string& type = command.args[1];
        if (type == "int") {
            store_->setInt(key, command.integer(2));
        } else if (type == "float") {
            store_->setFloat(key, static_cast<float>(command.number(2)));
        } else {
            store_->setString(key, command.args[2]);
        }
    }
    return std::nullopt;
}

HeadlessDriver::Outcome HeadlessDriver::clock(const ScriptCommand& command) {
    if (command.name == "clock add") {
        // Ticks count in 64 bits: a century either way is far inside, and far more than a test needs.
        constexpr double kLongestJump = 100.0 * LongestAdvanceSeconds;
        if (std::abs(command.number(0)) > kLongestJump)
            return Stop{kExitBadScript, "clock add moves the clock by at most a century"};
        clock_.addUtcSeconds(command.number(0));
        return std::nullopt;
    }
    const auto when = platform::ParseIsoTime(command.args[0]);
    if (!when)
        return Stop{kExitBadScript, Quoted(command.args[0]) + " is not a time like 2026-01-01T10:00:00Z"};
    clock_.setUtc(*when);
    // Only an absolute time counts as set by the script. After 'clock add' alone the time still
    // derives from the start time handed in, so dumps keep leaving it out.
    clockSetByScript_ = true;
    return std::nullopt;
}

// Builds the host, hands it its profile folder, address opener and renderer before start(), then
// runs frames until the game reports ready. Those frames move the clock, so a script sees some
// game time gone by once this returns.
HeadlessDriver::Outcome HeadlessDriver::startGame(const ScriptCommand& command) {
    if (host_ && host_->isRunning()) return Stop{kExitBadScript, "the game is already running"};
    try {
        host_ = std::make_unique<GameHost>(*store_, clock_, seed_, journal_);
        host_->setProfileDir(profileDir_);
        host_->setOpenUrl([this](std::string_view url) { urls_.open(url); });
        // A renderer made for a screenshot in an earlier game is still here and has to be
        // registered with the new host's caches.
        if (renderer_) host_->caches().add(*renderer_);
        host_->start();
    } catch (const DataTableError& broken) {
        return Stop{kExitRuntimeFailure, Quoted(command.name) + ": " + broken.what()};
    }
    // At 60 frames a second the limit of 600 is ten seconds of game time.
    for (int frame = 0; frame < StartFrameLimit && !host_->isReady(); ++frame) runFrames(1);
    if (!host_->isReady()) {
        return Stop{kExitRuntimeFailure, Quoted(command.name) + ": the game was not ready after " +
                                             std::to_string(StartFrameLimit) + " frames"};
    }
    // Frames here take no time: the first remote fetch is let finish, so a script sees its outcome
    // however fast the network answers.
    auto* remote = FirebaseRemoteConfigController::Instance();
    if (remote != nullptr && remote->AwaitFetchAttempt(std::chrono::seconds(15))) runFrames(1);
    return std::nullopt;
}

HeadlessDriver::Outcome HeadlessDriver::safeArea(const ScriptCommand& command) {
    if (command.number(0) < 0 || command.number(1) < 0)
        return Stop{kExitBadScript, "safe-area needs insets of 0 or more"};
    platform::SimulateDisplay(platform::NotchedDisplay(static_cast<float>(command.number(0)),
                                                       static_cast<float>(command.number(1))));
    // With no host yet, only the simulated display changes.
    if (host_) host_->applySafeArea();
    return std::nullopt;
}

// Clicks by name, without a position on the screen. No frame runs here, so whatever the game does
// in its updates waits for the next command that runs frames.
HeadlessDriver::Outcome HeadlessDriver::press(const ScriptCommand& command) {
    auto* button = platform::FindPressableButton(*host_->engine(), command.args[0]);
    if (button == nullptr) {
        return Stop{kExitBadScript, "no visible, interactable button named " + Quoted(command.args[0])};
    }
    // A press stands for a finger: it comes down on the screen, then lifts on the button.
    platform::NotifyAnyTap(*host_->engine());
    button->click();
    return std::nullopt;
}

// Speaks to the board directly in world points, not through the touch router. The starting cell
// must be usable, while the target is left for the board to judge. A tap takes two frames and a
// drag eight: one down, six moves and one up.
HeadlessDriver::Outcome HeadlessDriver::handleCell(const ScriptCommand& command) {
    GameManager* board = GameManager::Instance();
    if (board == nullptr) return Stop{kExitRuntimeFailure, Quoted(command.name) + ": the scene has no board"};
    const int column = command.integer(0);
    const int row = command.integer(1);
    if (!board->IsUsableCell(column, row)) {
        return Stop{kExitBadScript,
                    "cell " + std::to_string(column) + " " + std::to_string(row) + " is not on the board"};
    }
    const platform::Vector3 from = board->GetPositionWithIndex(column, row);
    if (command.name == "tap-cell") {
        touchBoard(*board, platform::TouchPhase::Down, from);
        touchBoard(*board, platform::TouchPhase::Up, from);
        return std::nullopt;
    }
    const auto target = DragTarget(*board, command.args[2]);
    // Settled before the finger goes down, so a bad target does not leave a drag half done.
    if (!target) {
        return Stop{kExitBadScript,
                    "drag-cell needs a target cell 'C R' or 'delete', got " + Quoted(command.args[2])};
    }
    touchBoard(*board, platform::TouchPhase::Down, from);
    // Steps run from 1 to DragSteps, so the moves cover 1/6, 2/6 and so on up to 6/6: the last one
    // already lies on the target, where the finger then lifts.
    for (int step = 1; step <= DragSteps; ++step) {
        const float done = static_cast<float>(step) / static_cast<float>(DragSteps);
        touchBoard(*board, platform::TouchPhase::Move, platform::Lerp(from, *target, done));
    }
    touchBoard(*board, platform::TouchPhase::Up, *target);
    return std::nullopt;
}

// The frame after the event lets the game update before the next one arrives.
void HeadlessDriver::touchBoard(GameManager& board, platform::TouchPhase phase, platform::Vector3 point) {
    board.OnWorldTouch(phase, point);
    runFrames(1);
}

// Unlike the cell commands this runs no frame, so a script has to add its own between down, move
// and up. The router keeps its state from one command to the next.
HeadlessDriver::Outcome HeadlessDriver::touch(const ScriptCommand& command) {
    platform::Engine& engine = *host_->engine();
    // Scripts speak in world points, as the board does; the router hears screen points, as from a finger.
    const platform::Vec2 world{static_cast<float>(command.number(0)), static_cast<float>(command.number(1))};
    const auto phase = command.name == "touch down"   ? platform::TouchPhase::Down
                       : command.name == "touch move" ? platform::TouchPhase::Move
                                                      : platform::TouchPhase::Up;
    router_.route(engine, {phase, platform::MainCamera(engine).worldToScreen(world)});
    return std::nullopt;
}

HeadlessDriver::Outcome HeadlessDriver::screenshot(const ScriptCommand& command) {
    const std::string& file = command.args[0];
    // The renderer is made on first need and then kept for later games. The current host started
    // without it, so it is registered with that host's caches here.
    if (!renderer_ && openRenderer_) {
        renderer_ = openRenderer_();
        if (renderer_) host_->caches().add(*renderer_);
    }
    if (!renderer_) return Stop{kExitRuntimeFailure, "no renderer to take the screenshot " + Quoted(file)};
    platform::Engine& engine = *host_->engine();
    // Draws the scene as it stands, without stepping the game or the clock.
    renderer_->beginFrame(platform::BackgroundOf(engine));
    renderer_->draw(scene_.build(engine));
    renderer_->present();
    if (!renderer_->writePng(file))
        return Stop{kExitRuntimeFailure, "cannot write the screenshot " + Quoted(file)};
    return std::nullopt;
}

HeadlessDriver::Outcome HeadlessDriver::alert(const ScriptCommand& command) {
    ApplicationManager* application = host_->application();
    if (application == nullptr) return Stop{kExitBadScript, "alert needs the game scene"};
    if (auto problem = RunAlert(*application, command.args[0])) return Stop{kExitBadScript, *problem};
    return std::nullopt;
}

HeadlessDriver::Outcome HeadlessDriver::open(const ScriptCommand& command) {
    if (command.args[0] == "consent") {
        UIConsentDialog* dialog = UIConsentDialog::InstanceAwake();
        if (dialog == nullptr) return Stop{kExitBadScript, "the scene has no consent dialog"};
        dialog->OpenConsentSettings();
        return std::nullopt;
    }
    if (command.args[0] != "language") return Stop{kExitBadScript, "open needs 'language' or 'consent'"};
    UILanguageManager* picker = UILanguageManager::InstanceAwake();
    if (picker == nullptr) return Stop{kExitBadScript, "the scene has no language picker"};
    picker->EnableHud();
    return std::nullopt;
}

HeadlessDriver::Outcome HeadlessDriver::publisher(const ScriptCommand& command) {
    if (auto problem = RunPublisherCommand(command)) return Stop{kExitBadScript, *problem};
    return std::nullopt;
}

// Without a running game the list is printed empty, so the script still gets its line of output.
void HeadlessDriver::printButtons() {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    if (host_ && host_->isRunning()) {
        for (const auto* button : platform::PressableButtons(*host_->engine()))
            names.push_back(button->name());
    }
    out_ << nlohmann::ordered_json{{"buttons", names}}.dump() << '\n';
}

void HeadlessDriver::printOpened() {
    out_ << nlohmann::ordered_json{{"opened", urls_.take()}}.dump() << '\n';
}

void HeadlessDriver::runFrames(long frames) {
    for (long i = 0; i < frames; ++i) {
        // The clock moves first, so the game reads the new time while it steps.
        clock_.advance(FrameSeconds);
        host_->step(FrameSeconds);
    }
}

void HeadlessDriver::advance(double seconds) {
    // Whole frames, then what is left as one shorter frame.
    constexpr double kSlack = 1e-9;
    // The division can land a hair below a whole number; the slack keeps, say, 2.9999999999 frames
    // from being cut to 2. For 0.02 seconds the quotient is 1.2: one whole frame, then about
    // 0.0033 seconds as the rest.
    const auto whole = static_cast<long>(std::floor(seconds / FrameSeconds + kSlack));
    runFrames(whole);
    const double rest = seconds - static_cast<double>(whole) * FrameSeconds;
    // Rounding can leave a tiny or slightly negative rest, which must not become a frame of its
    // own. An advance of 0 therefore runs nothing.
    if (rest > kSlack) {
        clock_.advance(rest);
        host_->step(rest);
    }
}

// Does nothing without a host, so run can call it at the end even after 'quit' or 'crash' has
// ended the game. The order matters: the renderer leaves the host's caches, the host ends, and
// only then is the store it was given closed.
void HeadlessDriver::endGame(bool clean) {
    if (!host_) return;
    router_ = {};
    if (renderer_) host_->caches().remove(*renderer_);
    if (clean) {
        host_->quit();
    } else {
        host_->crash();
    }
    host_.reset();
    // The next start is a new process: it opens the profile afresh.
    store_.reset();
    // The old store is already destroyed when the opener runs; assigning without the reset would
    // have both open for a moment.
    store_ = openStore_();
}

void HeadlessDriver::dump() {
    // Left out unless the script set the clock, because a time based on the real one would differ
    // from run to run.
    const std::optional<platform::UtcTime> utc =
        clockSetByScript_ ? std::optional<platform::UtcTime>(clock_.utcNow()) : std::nullopt;
    // Has to come before DumpState, which reads the journal, or the latest sounds would miss this
    // dump. The host may be null here.
    NoteHeardSounds(speakers_, journal_);
    out_ << DumpState(host_.get(), utc, journal_).dump() << '\n';
}

}  // namespace convoy::driver
