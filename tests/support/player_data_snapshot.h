/*
 * Turns the player's state into a map from field name to text, so two moments can be compared with
 * one equality check. Balances are read through Wallet and the rest from PlayerData's static
 * fields, with lists flattened by ListText. The map holds copies, so a snapshot taken earlier
 * keeps its values while the game goes on changing the live ones.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/decimal_text.h"
#include "economy/player_data.h"
#include "economy/wallet.h"

namespace convoy::testing {

using FieldTexts = std::map<std::string, std::string>;

// Joins the values with commas: {1, 2, 3} gives "1,2,3" and an empty list gives an empty text. The
// text is empty only before the first value, which is why no comma leads.
inline std::string ListText(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// The expected text for a list holding one value throughout: RepeatedList(0, 3) gives "0,0,0". The
// vector needs round brackets here, since braces would make a list of the two numbers count and
// value.
inline std::string RepeatedList(int value, int count) { return ListText(std::vector<int>(count, value)); }

// Every field of PlayerData, and the wallet's balances, as text, so a mismatch names the field.
inline FieldTexts CapturePlayerData() {
    using P = PlayerData;
    // Each key must be unique: a map built from a list keeps one entry per key, so a repeated name
    // would silently drop a field from the comparison. Value and unit have separate entries, so a
    // change of unit shows up by itself.
    return {
        {"Coins", FormatDecimal(Wallet::Coins().value)},
        {"CoinUnit", std::to_string(Wallet::Coins().unit)},
        {"Coca", FormatDecimal(Wallet::Coca().value)},
        {"CocaUnit", std::to_string(Wallet::Coca().unit)},
        {"Food", FormatDecimal(P::Food)},
        {"FoodUnit", std::to_string(P::FoodUnit)},
        {"LevelRound", std::to_string(P::LevelRound)},
        {"HighLevelRound", std::to_string(P::HighLevelRound)},
        {"Diamonds", std::to_string(Wallet::Diamonds())},
        {"Level", std::to_string(P::Level)},
        {"LastLevelUnlocked", std::to_string(P::LastLevelUnlocked)},
        {"TotalTimeSpeedUp", std::to_string(P::TotalTimeSpeedUp)},
        {"TotalTimeMoreCash", std::to_string(P::TotalTimeMoreCash)},
        {"TotalTimeMultiRewardCoins", std::to_string(P::TotalTimeMultiRewardCoins)},
        {"Exp", std::to_string(P::Exp)},
        {"_LastNumberTurnSpin", std::to_string(P::_LastNumberTurnSpin)},
        {"IsWatchAdsForSpin", P::IsWatchAdsForSpin ? "true" : "false"},
        {"_LastTimeForSpeedUp", P::_LastTimeForSpeedUp},
        {"_LastTimeForMoreCash", P::_LastTimeForMoreCash},
        {"_LastTimeOnline", P::_LastTimeOnline},
        {"_LastTimeSpinLucky", P::_LastTimeSpinLucky},
        {"_LastTimeWatchAdsForFreeDiamonds", P::_LastTimeWatchAdsForFreeDiamonds},
        {"_LastTimeAppearBonusReward", P::_LastTimeAppearBonusReward},
        {"_LastTimeMultiRewardCoins", P::_LastTimeMultiRewardCoins},
        {"_LastTimeDailyQuest", P::_LastTimeDailyQuest},
        {"_LastTimeAppearBonusCurrency", P::_LastTimeAppearBonusCurrency},
        {"DefaultLanguage", P::DefaultLanguage},
        {"ShopItemProfitPercent", ListText(P::ShopItemProfitPercent)},
        {"ShopItemUpgradeProfitPercent", ListText(P::ShopItemUpgradeProfitPercent)},
        {"TutorialId", ListText(P::TutorialId)},
        {"MissionId", ListText(P::MissionId)},
        {"MissionLevel", ListText(P::MissionLevel)},
        {"EquipmentUpgrade", ListText(P::EquipmentUpgrade)},
        {"UnlockGrid", ListText(P::UnlockGrid)},
        {"LastFoodSaved", FormatDecimal(P::LastFoodSaved)},
        {"LastFoodUnitSaved", std::to_string(P::LastFoodUnitSaved)},
        {"length_unlock_grid", std::to_string(P::length_unlock_grid)},
    };
}

}  // namespace convoy::testing
