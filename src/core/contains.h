#pragma once

#include <string>
#include <string_view>

namespace convoy {

// The settings flags, read and written straight through the preference store (a flag is on only when the
// store holds exactly 1), and the run-time values the managers share, which are never stored.
class Contains {
  public:
    Contains() = delete;

    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
    // Battery saving: the game runs at 30 frames a second instead of 60.
    static bool IsBatteryOn();
    static void SetIsBatteryOn(bool on);
    static bool IsNotificationOn();
    static void SetIsNotificationOn(bool on);
    // The last update version the player closed without updating; the build number until then.
    static std::string LastVersionUpdate();
    static void SetLastVersionUpdate(std::string_view version);

    static inline int StartIndexPoint = 0;
    static inline int ExpNeedReach = 0;
    static inline int NumberTimeOpenShop = 0;
    static inline float LastTimeShowFSAShop = 0.0f;
    static inline int time_to_push = 36'000;  // seconds; remote configuration may replace it
    static inline float MultiRewardFromCoins = 0.0f;
    static inline float MultiRewardFromLuckyWheel = 0.0f;
    static inline float SpeedUpTimes = 0.0f;
    static inline float EquipmentPercentIncreaseDamage = 0.0f;
    static inline float EquipmentPercentIncreaseCritRate = 0.0f;
    static inline float EquipmentPercentIncreaseCritAmount = 0.0f;
    static constexpr float ShakeScale = 0.2f;
};

}  // namespace convoy
