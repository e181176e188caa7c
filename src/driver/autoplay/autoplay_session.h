#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "core/play_journal.h"
#include "driver/autoplay/autoplay_policy.h"
#include "driver/autoplay/board_gestures.h"
#include "driver/autoplay/progression_recorder.h"
#include "driver/autoplay/wave_tally.h"
#include "game/game_host.h"
#include "platform/audio.h"
#include "platform/audio_service.h"
#include "platform/clock.h"
#include "platform/preference_store.h"

namespace convoy::driver::autoplay {

struct AutoplayOptions {
    double hours = 24.0;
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
    long Frames() const { return frames_; }

  private:
    void Frame(double seconds);
    void Look(double played);
    void Act(const Move& move);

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
    // The step of the frame rate the game asks for once it is ready (60 a second, 30 with battery
    // saving): bullets move by the frame, so a coarser step would slow them down.
    double frameSeconds_ = 0.0;
};

}  // namespace convoy::driver::autoplay
