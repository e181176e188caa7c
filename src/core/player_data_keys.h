#pragma once

#include <string>
#include <string_view>

namespace convoy {

// Fixed list sizes of the player's save, shared by everything that walks those lists.
inline constexpr int kTotalItem = 30;  // item levels, hence entries of each shop list
inline constexpr int kTutorialCount = 9;
inline constexpr int kMissionCount = 11;
inline constexpr int kEquipmentCount = 10;

// The stored default of every time stamp: 1 January 2000, 00:00 UTC.
inline constexpr std::string_view kDefaultStamp = "01/01/2000";

// Where a stored value that could not be read is set aside, so nothing of the player's save is lost.
inline constexpr std::string_view kUnreadableSuffix = "_unreadable";

// Every key of the player's save. Keys ending in "-" are completed by an index (IndexedKey).
struct PlayerDataKeys {
    static constexpr std::string_view KeyCoins = "PlayerCoins";
    static constexpr std::string_view KeyCoinsUnit = "PlayerCoinsUnit";
    static constexpr std::string_view KeyCoca = "PlayerCoca";
    static constexpr std::string_view KeyCocaUnit = "PlayerCocaUnit";
    static constexpr std::string_view KeyFood = "PlayerFood";
    static constexpr std::string_view KeyFoodUnit = "PlayerFoodUnit";
    static constexpr std::string_view KeyDiamonds = "PlayerDiamonds";
    static constexpr std::string_view KeyLevel = "PlayerLevel";
    static constexpr std::string_view KeyExp = "PlayerExp";
    static constexpr std::string_view KeyLevelUnlocked = "PlayerLevelUnlocked";
    static constexpr std::string_view KeyLevelRound = "PlayerLevelRound";
    static constexpr std::string_view KeyHighLevelRound = "PlayerHighLevelRound";
    static constexpr std::string_view KeyTotalTimeSpeedUp = "PlayerTotalTimeSpeedUp";
    static constexpr std::string_view KeyTimeSpeedUp = "PlayerTimeSpeedUp";
    static constexpr std::string_view KeyTotalTimeMoreCash = "PlayerTotalTimeMoreCash";
    static constexpr std::string_view KeyTimeMoreCash = "PlayerTimeMoreCash";
    static constexpr std::string_view KeyTotalTimeMultiRewardCoins = "PlayerTotalTimeMultiRewardCoins";
    static constexpr std::string_view KeyMultiRewardCoins = "PlayerMultiRewardCoins";
    static constexpr std::string_view KeyTimeOnline = "PlayerTimeOnline";
    static constexpr std::string_view KeyTimeSpin = "PlayerTimeSpin";
    static constexpr std::string_view KeyNumberTurnSpin = "PlayerNumberTurnSpin";
    static constexpr std::string_view KeyWatchForSpin = "PlayerWatchForSpin";
    static constexpr std::string_view KeyTimeWatchAdsFreeDiamonds = "PlayerTimeWatchAdsFreeDiamonds";
    static constexpr std::string_view KeyAppearBonus = "PlayerAppearBonus";
    static constexpr std::string_view KeyAppearCurrency = "PlayerAppearCurrency";
    static constexpr std::string_view KeyTimeDailyQuest = "PlayerTimeDailyQuest";
    static constexpr std::string_view KeyLanguage = "PlayerLanguage";
    static constexpr std::string_view KeyShopBuyTimeItem = "ShopBuyTimeItem-";
    static constexpr std::string_view KeyShopUpgradeTimeItem = "ShopUpgradeTimeItem-";
    static constexpr std::string_view KeyTutorialId = "TutorialId-";
    // Bits of the first lesson's top-ups already offered, so a lesson run again never pays one twice.
    static constexpr std::string_view KeyTutorialTopUps = "TutorialTopUps";
    static constexpr std::string_view KeyMissionId = "MissionId-";
    static constexpr std::string_view KeyMissionLevel = "MissionLevel-";
    static constexpr std::string_view KeyEquipmentUpgrade = "EquipmentUpgrade-";
    static constexpr std::string_view KeyItemStatic = "ItemStatic-";
    static constexpr std::string_view KeyLengthUnlockGrid = "LengthUnlockGrid";
    static constexpr std::string_view KeyUnlockGrid = "UnlockGrid-";
    static constexpr std::string_view KeyRateOpened = "RateOpened";

    // Settings flags and the version seen last; the settings read and write them.
    static constexpr std::string_view KeyIsSoundOn = "IsSoundOn";
    static constexpr std::string_view KeyIsMusicOn = "IsMusicOn";
    static constexpr std::string_view KeyIsBatteryOn = "IsBatteryOn";
    static constexpr std::string_view KeyIsNotificationOn = "IsNotificationOn";
    static constexpr std::string_view KeyVersionUpdate = "VersionUpdate";
};

// "MissionId-" and 3 give "MissionId-3".
inline std::string IndexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

// The board cell at column x, row y: "ItemStatic-x-y".
inline std::string CellKey(int xColumn, int yRow) {
    return IndexedKey(PlayerDataKeys::KeyItemStatic, xColumn) + "-" + std::to_string(yRow);
}

}  // namespace convoy
