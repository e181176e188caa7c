#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "board/game_manager.h"
#include "core/play_journal.h"
#include "driver/script_command.h"
#include "game/game_host.h"
#include "platform/audio.h"
#include "platform/audio_service.h"
#include "platform/clock.h"
#include "platform/preference_store.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/ui/touch_router.h"
#include "platform/url_opener.h"

namespace convoy::driver {

// Exit codes of a scripted run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRuntimeFailure = 1;
inline constexpr int kExitBadScript = 2;
// Another copy of the game holds the profile.
inline constexpr int kExitProfileInUse = 3;

// Runs the game without a window from a script of commands, one a line. Output (dump, prefs get,
// buttons) goes to `out`, one JSON object a line; problems go to `errors`, naming the line. The clock is
// a fake one that starts at the real current time and moves only with the frames and the clock commands,
// so the same script, seed and clock give the same bytes.
class HeadlessDriver {
  public:
    // Opens the profile's store; called again after each restart or crash, as a new process would.
    using StoreOpener = std::function<std::unique_ptr<platform::PreferenceStore>()>;
    // Makes the offscreen renderer that screenshots are drawn with; asked once, at the first screenshot.
    using RendererOpener = std::function<std::unique_ptr<platform::Renderer>()>;

    // One frame at the target frame rate.
    static constexpr double FrameSeconds = 1.0 / 60.0;
    // How long `start` waits for the game to become ready.
    static constexpr int StartFrameLimit = 600;
    // A drag-cell moves the finger over this many frames between touching down and lifting.
    static constexpr int DragSteps = 6;
    // The most one `advance` or `frames` may run: past these a typo would keep the machine busy for hours.
    static constexpr double LongestAdvanceSeconds = 365.0 * 24.0 * 3600.0;
    static constexpr long LongestFrameRun = 10'000'000;

    HeadlessDriver(StoreOpener openStore, std::uint64_t seed, platform::UtcTime startUtc, std::ostream& out,
                   std::ostream& errors);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Without one, `screenshot` stops the script.
    void setScreenshotRenderer(RendererOpener openRenderer) { openRenderer_ = std::move(openRenderer); }
    // The profile folder every game it starts keeps its analytics in.
    void setProfileDir(std::optional<std::filesystem::path> dir) { profileDir_ = std::move(dir); }

    // Runs every line of the script and answers the exit code. At the end the game quits cleanly.
    int run(std::istream& script);

  private:
    struct Stop {
        int code;
        std::string message;
    };
    // Empty to go on; a stop ends the run.
    using Outcome = std::optional<Stop>;

    Outcome execute(const ScriptCommand& command);
    Outcome prefs(const ScriptCommand& command);
    Outcome clock(const ScriptCommand& command);
    Outcome startGame(const ScriptCommand& command);
    Outcome press(const ScriptCommand& command);
    // safe-area TOP BOTTOM: the display of a notched phone, before or during a game.
    Outcome safeArea(const ScriptCommand& command);
    // tap-cell C R, drag-cell C1 R1 C2 R2, drag-cell C R delete: one touch event a frame.
    Outcome handleCell(const ScriptCommand& command);
    void touchBoard(GameManager& board, platform::TouchPhase phase, platform::Vector3 point);
    Outcome touch(const ScriptCommand& command);
    Outcome screenshot(const ScriptCommand& command);
    Outcome alert(const ScriptCommand& command);
    // open language: the panels that no screen of the game opens yet.
    Outcome open(const ScriptCommand& command);
    // consent ads|analytics yes|no, remote set KEY VALUE, remote fail.
    Outcome publisher(const ScriptCommand& command);
    void printButtons();
    // opened: the web addresses the game asked the desktop to open since the last time.
    void printOpened();
    void runFrames(long frames);
    void advance(double seconds);
    void endGame(bool clean);
    Stop needsGame(const ScriptCommand& command) const;
    void dump();

    StoreOpener openStore_;
    std::uint64_t seed_;
    std::ostream& out_;
    std::ostream& errors_;
    platform::FakeClock clock_;
    bool clockSetByScript_ = false;
    std::unique_ptr<platform::PreferenceStore> store_;
    PlayJournal journal_;
    // Lent to every game the driver starts; what they play reaches the dumps through the journal.
    platform::RecordingAudioOutput speakers_;
    platform::AudioServiceScope speakersInstalled_{speakers_};
    // Lent to every game too: no browser here, the addresses are kept for the script.
    platform::RecordingUrlOpener urls_;
    // Before the host, so the host's caches never outlive it.
    RendererOpener openRenderer_;
    std::optional<std::filesystem::path> profileDir_;
    std::unique_ptr<platform::Renderer> renderer_;
    std::unique_ptr<GameHost> host_;
    platform::SceneRenderer scene_;
    platform::TouchRouter router_;
    bool quit_ = false;
};

}  // namespace convoy::driver
