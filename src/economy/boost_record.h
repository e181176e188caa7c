#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace convoy {

// Where one timed boost keeps its seconds: the seconds it had left at the moment of its stamp. Every write
// puts both down together with a fresh stamp, so the time since the stamp is taken off exactly once
// however often the game starts.
class BoostRecord {
  public:
    static BoostRecord SpeedUp();
    static BoostRecord MoreCash();
    static BoostRecord RewardCoins();

    int MaxSeconds() const { return maxSeconds_; }

    // The seconds left now: the stored seconds less the whole seconds since the stamp, within
    // 0..MaxSeconds. A stamp later than now (the clock was set back) takes nothing off and is logged.
    int LeftAt(platform::UtcTime now) const;
    // Stores `left` (within 0..MaxSeconds) as of now, seconds and stamp in one batch.
    void Store(int left, platform::UtcTime now) const;

  private:
    BoostRecord(std::string_view name, int maxSeconds, int& seconds, std::string& stamp,
                std::string_view secondsKey, std::string_view stampKey);

    std::string_view name_;
    int maxSeconds_;
    int* seconds_;
    std::string* stamp_;
    std::string_view secondsKey_;
    std::string_view stampKey_;
};

}  // namespace convoy
