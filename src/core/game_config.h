#pragma once

#include <string>
#include <string_view>

namespace convoy {

// Game-wide tuning constants, and the few values the application manager sets once at start.
struct GameConfig {
    static constexpr int DistanceLoadLevel = 4;
    static constexpr float MaxTimeSpeedUp = 480.0f;
    static constexpr int TimeSpeedUp = 150;
    static constexpr int TimeMoreCash = 900;
    static constexpr int AdsShopFullScreen = 4;
    static constexpr int AdsTimeReloadFullscreen = 120;
    static constexpr int NextTimeWaitingForSpin = 600;
    static constexpr int MaxNumberTurnForSpin = 3;
    static constexpr int MaxTimeWaitingAdsForFreeDiamonds = 120;
    static constexpr int MaxTimeEarnDiamondsFree = 3;
    static constexpr int MaxTimeWaitingAppearBonus = 120;
    static constexpr int MaxTimeWaitingAppearCurrency = 30;
    static constexpr int MaxTimeMultiRewardCoins = 120;
    static constexpr float ValueEarnCoinsMultiTime = 0.0f;
    static constexpr int DiamondsForSpin = 2;
    static constexpr float PercentDecreaseOfSpeedUp = 0.25f;
    static constexpr int MaxTimeForNextDailyQuest = 86400;
    static constexpr int DiamondUseForRevenueOffline = 5;
    static constexpr int RevenueCanGetFromAds = 7;
    static constexpr int RevenueCanGetFromDiamond = 3;
    static constexpr int RevenueCanGetFromMoreCash = 3;
    static constexpr int DefaultCoinEarn = 1;
    static constexpr float PercentCoinEarnFromHitItem = 0.1f;
    static constexpr int UnlockLuckyWheelLevel = 2;
    static constexpr int UnlockBoosterLevel = 3;
    static constexpr int UnlockMissionLevel = 3;
    static constexpr int UnlockEquipmentLevel = 2;
    static constexpr int UnlockShopLevel = 2;
    static constexpr int MaxEnemyIncreased = 100;
    static constexpr int MaxEnemyOnScreen = 10;
    static constexpr int TotalItem = 30;

    // The version players see, and the build number the update check compares (stored as text).
    static constexpr std::string_view ApplicationVersion = "0.1.0";
    static constexpr std::string_view BundleVersion = "1";
    // The settings panel's label: {0} is the application version.
    static constexpr std::string_view VersionLabel = "v{0} - Convoy, made by the Convoy team";
    // VersionLabel with the version filled in.
    static std::string FormatVersionLabel(std::string_view version);

    // Set by ApplicationManager::InitConfig at start.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    static inline int _DefaultNumberBaseActive = 0;
    static inline int _NumberBasePlusForEachLevel = 0;
    static inline int _MaxNumberBaseActiveForEarning = 0;
    static inline int _DiamondBuySpeedUp = 0;
    static inline int _MaxLevel = 0;
    // NOLINTEND(bugprone-reserved-identifier)
};

}  // namespace convoy
