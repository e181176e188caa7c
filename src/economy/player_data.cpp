/*
 * Saves the player's progress to the preference store and reads parts of it back. The Save methods
 * without arguments write the current PlayerData value, so the caller changes the value first and
 * saves it afterwards. Board cells have a key each, while shop counts, tutorials, missions and
 * equipment go through the lists of IdList. Times are kept as text stamps, which StampTime turns
 * into times.
 */
#include "economy/player_data.h"

#include "economy/player_data_lists.h"
#include "economy/stored_values.h"
#include "platform/date_time.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {
namespace {

using platform::Prefs;

// The text is stored as it stands, without a check that it parses; StampTime deals with unreadable
// stamps when they are used.
void SaveStamp(std::string_view key, const std::string& stamp) { Prefs().setString(key, stamp); }

}  // namespace

void PlayerData::SaveLevel() { Prefs().setInt(KeyLevel, Level); }
void PlayerData::SaveExp() { Prefs().setInt(KeyExp, Exp); }
void PlayerData::SaveUnlockItemLevel() { Prefs().setInt(KeyLevelUnlocked, LastLevelUnlocked); }
void PlayerData::SaveLevelRound() { Prefs().setInt(KeyLevelRound, LevelRound); }

// The record never goes down: with a high of 12, round 9 returns without writing, while round 15
// updates both the field and the store.
void PlayerData::SaveHighLevelRound() {
    if (LevelRound < HighLevelRound) return;
    HighLevelRound = LevelRound;
    Prefs().setInt(KeyHighLevelRound, HighLevelRound);
}

void PlayerData::SaveTotalTimeSpeedUp() { Prefs().setInt(KeyTotalTimeSpeedUp, TotalTimeSpeedUp); }
void PlayerData::SaveTotalTimeMoreCash() { Prefs().setInt(KeyTotalTimeMoreCash, TotalTimeMoreCash); }
void PlayerData::SaveTotalTimeMultiRewardCoins() {
    Prefs().setInt(KeyTotalTimeMultiRewardCoins, TotalTimeMultiRewardCoins);
}

void PlayerData::SaveTimeForSpeedUp() { SaveStamp(KeyTimeSpeedUp, _LastTimeForSpeedUp); }
void PlayerData::SaveTimeForMoreCash() { SaveStamp(KeyTimeMoreCash, _LastTimeForMoreCash); }
void PlayerData::SaveLastTimeMultiRewardCoins() { SaveStamp(KeyMultiRewardCoins, _LastTimeMultiRewardCoins); }
void PlayerData::SaveLastTimeOnline() { SaveStamp(KeyTimeOnline, _LastTimeOnline); }
void PlayerData::SaveLastTimeSpinLucky() { SaveStamp(KeyTimeSpin, _LastTimeSpinLucky); }
void PlayerData::SaveNumberTurnSpin() { Prefs().setInt(KeyNumberTurnSpin, _LastNumberTurnSpin); }
void PlayerData::SaveLastTimeWatchAdsForFreeDiamonds() {
    SaveStamp(KeyTimeWatchAdsFreeDiamonds, _LastTimeWatchAdsForFreeDiamonds);
}
void PlayerData::SaveLastTimeAppearBonusCurrency() {
    SaveStamp(KeyAppearCurrency, _LastTimeAppearBonusCurrency);
}
void PlayerData::SaveTimeDailyQuest() { SaveStamp(KeyTimeDailyQuest, _LastTimeDailyQuest); }
void PlayerData::SaveDefaultLanguage() { LanguageChoice::Save(); }

// Sets the field as well as the store, so the caller does not assign IsWatchAdsForSpin first and
// the two stay in step.
void PlayerData::SaveSateWatchAdsForSpin(bool is_completed) {
    IsWatchAdsForSpin = is_completed;
    Prefs().setInt(KeyWatchForSpin, is_completed ? 1 : 0);
}

// The key is built from column and row, and the loader below must build it with the same arguments
// in the same order to find the cell again.
void PlayerData::SaveItemStatic(int item_level, int xColumn, int yRow) {
    Prefs().setInt(CellKey(xColumn, yRow), item_level);
}
int PlayerData::LoadLevelItemStatic(int xColumn, int yRow) {
    const std::string key = CellKey(xColumn, yRow);
    const int level = ReadStoredInt(key, -1, -1, kTotalItem);
    // A stored 0 lies between -1 and kTotalItem, so the range given above does not exclude it and
    // it needs its own check. A stored 7 is returned as 7, a stored 0 as -1.
    if (level != 0) return level;
    SetAsideStored(key, 0, -1, "holds 0, which is no vehicle level");
    return -1;
}

// Shop lists are indexed by item level − 1.
void PlayerData::SaveItemProfitCoefficient(int itemLevel, int numberBuy) {
    // Level 1 uses entry 0 and level 30 entry 29. The getter subtracts 1 as well, so the two must
    // change together.
    IdList::ShopBuy().set(itemLevel - 1, numberBuy);
}
int PlayerData::GetNumberBuyItemProfitCoefficient(int itemLevel) {
    return IdList::ShopBuy().get(itemLevel - 1);
}
// Upgrades are counted in a list of their own, apart from purchases, with the same shift by one.
void PlayerData::SaveItemUpgradeProfitCoefficient(int item_level, int number_buy) {
    IdList::ShopUpgrade().set(item_level - 1, number_buy);
}
int PlayerData::GetNumberUpgradeItemProfitCoefficient(int item_level) {
    return IdList::ShopUpgrade().get(item_level - 1);
}

// From here on ids go to their lists unchanged, without the shift the shop lists use. A tutorial
// counts as completed only when its entry is exactly 1.
void PlayerData::SaveTutorial(int id, bool isComplete) { IdList::Tutorials().set(id, isComplete ? 1 : 0); }
bool PlayerData::IsTutorialCompleted(int id) { return IdList::Tutorials().get(id) == 1; }
void PlayerData::SaveMissionValue(int id, int value) { IdList::MissionValues().set(id, value); }
int PlayerData::GetMissionValue(int id) { return IdList::MissionValues().get(id); }
void PlayerData::SaveMissionLevel(int id, int level) { IdList::MissionLevels().set(id, level); }
int PlayerData::GetMissionLevel(int id) { return IdList::MissionLevels().get(id); }
void PlayerData::SaveEquipmentUpgrade(int id, int level) { IdList::Equipment().set(id, level); }
int PlayerData::GetEquipmentUpgrade(int id) { return IdList::Equipment().get(id); }

bool PlayerData::IsOpenRate() { return Prefs().getInt(KeyRateOpened) == 1; }
void PlayerData::SetIsOpenRate(bool opened) { Prefs().setInt(KeyRateOpened, opened ? 1 : 0); }

// A stamp that does not parse gives the time of kDefaultStamp, so callers need no failure case.
// That constant has to stay in a form ParseStoredTime accepts, because its result is dereferenced
// directly.
platform::UtcTime PlayerData::StampTime(std::string_view stamp) {
    if (auto parsed = platform::ParseStoredTime(stamp)) return *parsed;
    return *platform::ParseStoredTime(kDefaultStamp);
}

}  // namespace convoy
