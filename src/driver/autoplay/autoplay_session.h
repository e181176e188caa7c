#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/play_journal.h"
#include "driver/autoplay/autoplay_policy.h"
#include "driver/autoplay/board_gestures.h"
#include "driver/autoplay/day_tally.h"
#include "driver/autoplay/progression_recorder.h"
#include "driver/autoplay/wave_tally.h"
#include "game/game_host.h"
#include "platform/audio.h"
#include "platform/audio_service.h"
#include "platform/clock.h"
#include "platform/preference_store.h"

namespace convoy::driver::autoplay {

// One sitting within a day: from `start` seconds after the day began, for `seconds`.
struct PlayWindow {
    double start = 0.0;
    double seconds = 0.0;
};

// A player who comes back a few times a day: half an hour on waking, a short look at midday, half an
// hour after work and three quarters of an hour in the evening, two hours in all; the game is sent to
// the background in between, and overnight for ten hours.
std::vector<PlayWindow> MixedDay();

struct AutoplayOptions {
    // Play time without a break; with `day` set, the hours of the clock the run covers instead.
    double hours = 24.0;
    // The sittings of every day; empty for one sitting of `hours`.
    std::vector<PlayWindow> day;
    std::uint64_t seed = 1;
    // How often the player looks at the board and makes a move.
    double lookEvery = 0.25;
    // How long the game may take to become ready.
    int startFrameLimit = 600;
    RecorderSettings recorder;
    PolicySettings policy;
};

// Plays the game for a number of hours as fast as it runs: the policy decides from what the screen shows,
// and its moves reach the game as touches on the board and presses of buttons, as a player's would. The
// clock is a fake one that moves only with the frames.
class AutoplaySession {
  public:
    // The store must outlive the session.
    AutoplaySession(platform::PreferenceStore& store, platform::UtcTime startUtc, AutoplayOptions options);

    // Starts the game, plays and quits cleanly. False when the game never became ready.
    bool Run();

    const ProgressionRecorder& Recorder() const { return recorder_; }
    const std::vector<DayTally>& Days() const { return days_; }
    long Frames() const { return frames_; }

  private:
    void PlayFor(double seconds);
    // The game in the background for that long: paused, the clock moved on, resumed.
    void Away(double seconds);
    void CloseDay();
    void Frame(double seconds);
    void Look();
    void Act(const Move& move);
    bool Press(std::string_view button);
    // Opens the shop's item face on `level`, presses `button` there and closes the shop.
    void ShopAt(int level, std::string_view button);
    // What the dialogs paid since the last look, for the day's tally.
    void Tally();

    AutoplayOptions options_;
    platform::PreferenceStore& store_;
    platform::FakeClock clock_;
    // Headless speakers, as the driver lends the game; nobody listens, so what they heard is dropped.
    platform::RecordingAudioOutput speakers_;
    platform::AudioServiceScope speakersInstalled_{speakers_};
    PlayJournal journal_;
    std::unique_ptr<GameHost> host_;
    AutoplayPolicy policy_;
    ProgressionRecorder recorder_;
    WaveTally waves_;
    std::deque<Touch> touches_;
    long frames_ = 0;
    long playedFrames_ = 0;
    double awaySeconds_ = 0.0;
    std::vector<DayTally> days_;
    DayTally today_;
    std::optional<double> offlineOffered_;  // the welcome-back sum on screen
    int lastSpeedUp_ = 0;
    // The step of the frame rate the game asks for once it is ready (60 a second, 30 with battery
    // saving): bullets move by the frame, so a coarser step would slow them down.
    double frameSeconds_ = 0.0;
};

}  // namespace convoy::driver::autoplay
