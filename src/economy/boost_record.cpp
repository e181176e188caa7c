/*
 * Counts timed boosts down from a stored pair, the seconds left and the moment they were written.
 * Each factory binds a record to one boost's PlayerData fields and preference keys. LeftAt works
 * out the remainder without changing anything, and Store replaces the pair.
 */
#include "economy/boost_record.h"

#include <algorithm>
#include <cmath>

#include "core/game_config.h"
#include "economy/player_data.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {

// Keeps pointers to the caller's fields, not copies, so records made separately for one boost
// share the same state.
BoostRecord::BoostRecord(std::string_view name, int maxSeconds, int& seconds, std::string& stamp,
                         std::string_view secondsKey, std::string_view stampKey)
    : name_(name),
      maxSeconds_(maxSeconds),
      seconds_(&seconds),
      stamp_(&stamp),
      secondsKey_(secondsKey),
      stampKey_(stampKey) {}

BoostRecord BoostRecord::SpeedUp() {
    return {"speed-up",
            static_cast<int>(GameConfig::MaxTimeSpeedUp),
            PlayerData::TotalTimeSpeedUp,
            PlayerData::_LastTimeForSpeedUp,
            PlayerData::KeyTotalTimeSpeedUp,
            PlayerData::KeyTimeSpeedUp};
}

BoostRecord BoostRecord::MoreCash() {
    return {"more cash",
            GameConfig::TimeMoreCash,
            PlayerData::TotalTimeMoreCash,
            PlayerData::_LastTimeForMoreCash,
            PlayerData::KeyTotalTimeMoreCash,
            PlayerData::KeyTimeMoreCash};
}

BoostRecord BoostRecord::RewardCoins() {
    return {"reward coins",
            GameConfig::MaxTimeMultiRewardCoins,
            PlayerData::TotalTimeMultiRewardCoins,
            PlayerData::_LastTimeMultiRewardCoins,
            PlayerData::KeyTotalTimeMultiRewardCoins,
            PlayerData::KeyMultiRewardCoins};
}

// With 100 seconds stored and 30.9 passed, 30 whole seconds come off and 70 are left. Repeated
// calls never subtract twice, because the stored pair stays untouched.
int BoostRecord::LeftAt(platform::UtcTime now) const {
    const int stored = std::clamp(*seconds_, 0, maxSeconds_);
    if (stored == 0) return 0;
    const double since = platform::SecondsBetween(PlayerData::StampTime(*stamp_), now);
    if (since < 0.0) {
        platform::LogWarning("the " + std::string(name_) +
                             " stamp lies in the future (the clock was set back): counted from now");
        return stored;
    }
    const double gone = std::floor(since);
    // Compares as doubles before converting, so an absence too long for an int gives 0 rather than
    // overflowing.
    return gone >= stored ? 0 : stored - static_cast<int>(gone);
}

// Const because it writes through the pointers and leaves the record's own members alone. Memory
// and preferences receive the same clamped value.
void BoostRecord::Store(int left, platform::UtcTime now) const {
    *seconds_ = std::clamp(left, 0, maxSeconds_);
    *stamp_ = platform::FormatStoredTime(now);
    platform::PreferenceStore& prefs = platform::Prefs();
    const platform::PreferenceBatch batch(prefs);
    prefs.setInt(secondsKey_, *seconds_);
    prefs.setString(stampKey_, *stamp_);
}

}  // namespace convoy
