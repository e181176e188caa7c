#pragma once

#include "core/play_journal.h"
#include "game/game_host.h"
#include "platform/audio_service.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preference_store.h"

namespace convoy::bench {

// How the board and the waves stand when the fight is joined.
struct FightSetup {
    int vehicleLevel = 30;
    int vehicles = 20;  // filled from the bottom row up, four to a row
    int round = 20;
    // Volleys this many times as often as the weapon table says: the board's four front guns at the
    // table's rate keep about ten bullets in the air, and a stress case needs more.
    float fireRateBoost = 1.0F;
};

// The real game (GameHost: the start scene, the loading screen, the game scene with its waves from the
// shipped tables) with a save that puts vehicles on the board and the player at a round. The player is past
// the first lesson, so the waves come.
class BusyFight {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit BusyFight(const FightSetup& setup);
    ~BusyFight();
    BusyFight(const BusyFight&) = delete;
    BusyFight& operator=(const BusyFight&) = delete;

    // Until the game is ready and the loading screen has gone.
    bool startPlaying(int frameLimit = 1200);
    // One frame of the game at 60 a second.
    void step();

    GameHost& host() { return host_; }
    platform::Engine& engine() { return *host_.engine(); }
    int liveBullets() const;
    bool loadingScreenUp() const;

  private:
    void boostFireRate();

    float fireRateBoost_;
    platform::ScopedLogSink quiet_;
    // Headless speakers, emptied every frame as the driver does: left alone, their record of every sound
    // would grow without end.
    platform::RecordingAudioOutput speakers_;
    platform::AudioServiceScope speakersInstalled_{speakers_};
    platform::MemoryPreferenceStore prefs_;
    platform::FakeClock clock_;
    PlayJournal journal_;
    GameHost host_;
};

}  // namespace convoy::bench
