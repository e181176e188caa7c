/*
 * Runs the real game host on a save built in memory and a fake clock, so that a benchmark can join
 * a fight in progress. The constructor only wires the parts together; startPlaying starts the host
 * and steps it until play has begun. After that the caller drives step, which moves clock and host
 * by the same frame and empties the message and sound records.
 */
#include "busy_fight.h"

#include <string>

#include "combat/bullets_manager.h"
#include "combat/weapon_behaviour.h"
#include "core/loading_manager.h"
#include "core/player_data_keys.h"
#include "platform/date_time.h"
#include "ui/ui_consent_dialog.h"

namespace convoy::bench {
namespace {

constexpr int kColumns = 4;
constexpr int kLastPlayerLevel = 40;  // the level table's last, whose board is the biggest

platform::MemoryPreferenceStore SavedGame(const FightSetup& setup) {
    platform::MemoryPreferenceStore prefs;
    prefs.setInt(std::string(PlayerDataKeys::KeyTutorialId) + "1", 1);
    // A returning player answered the consent question in an earlier session.
    prefs.setString(UIConsentDialog::KeyConsentAds, "true");
    prefs.setString(UIConsentDialog::KeyConsentAnalytics, "true");
    prefs.setInt(std::string(PlayerDataKeys::KeyLevel), kLastPlayerLevel);
    prefs.setInt(std::string(PlayerDataKeys::KeyLevelRound), setup.round);
    prefs.setInt(std::string(PlayerDataKeys::KeyHighLevelRound), setup.round);
    // Row by row: vehicle 5 goes to column 1, row 1, and 20 vehicles fill rows 0 to 4.
    for (int i = 0; i < setup.vehicles; ++i)
        prefs.setInt(CellKey(i % kColumns, i / kColumns), setup.vehicleLevel);
    return prefs;
}

}  // namespace

BusyFight::BusyFight(const FightSetup& setup)
    : fireRateBoost_(setup.fireRateBoost),
      quiet_([](platform::LogLevel, std::string_view) {}),
      prefs_(SavedGame(setup)),
      clock_(*platform::ParseIsoTime("2026-01-01T10:00:00Z")),
      host_(prefs_, clock_, 1, journal_) {}

// This body runs before any member is destroyed, so the host quits while its store, clock and
// journal still exist.
BusyFight::~BusyFight() { host_.quit(); }

bool BusyFight::startPlaying(int frameLimit) {
    host_.start();
    for (int frame = 0; frame < frameLimit; ++frame) {
        // Tested before each step, so a game that first becomes ready on the last permitted step
        // still returns false.
        if (host_.isReady() && !loadingScreenUp()) {
            boostFireRate();
            return true;
        }
        step();
    }
    return false;
}

void BusyFight::step() {
    clock_.advance(kFrame);
    host_.step(kFrame);
    // The window throws these away too; kept, they would grow without end.
    journal_.TakeMessages();
    journal_.TakeSounds();
    speakers_.clearPlayed();
}

// Divides in place, so a boost of 4 turns a FireRate of 0.4 into 0.1, and a second call would
// divide again.
void BusyFight::boostFireRate() {
    if (fireRateBoost_ == 1.0F) return;
    for (WeaponBehaviour* weapon :
         engine().findObjectsOfType<WeaponBehaviour>(platform::FindMode::IncludeInactive))
        weapon->WeaponProperty.FireRate /= fireRateBoost_;
}

int BusyFight::liveBullets() const {
    const BulletsManager* bullets = BulletsManager::Instance();
    return bullets != nullptr ? bullets->size_bullets() : 0;
}

bool BusyFight::loadingScreenUp() const {
    const LoadingManager* loading = LoadingManager::Instance();
    return loading != nullptr && loading->IsLoading();
}

}  // namespace convoy::bench
