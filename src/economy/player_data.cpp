#include "economy/player_data.h"

#include <algorithm>
#include <cmath>

#include "economy/decimal_text.h"
#include "economy/player_data_lists.h"
#include "platform/date_time.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {
namespace {

using platform::Prefs;

// Balances change every hit and every earning tick, so most saves write nothing. A change of less than a
// millionth of the balance may wait for the next save; anything more, or a new unit, is written now.
constexpr double kBalanceWriteResolution = 1e-6;

bool BalanceWorthWriting(double value, int unit, double lastValue, int lastUnit) {
    if (unit != lastUnit) return true;
    if (value == lastValue) return false;
    const double scale = std::max(std::fabs(value), std::fabs(lastValue));
    return std::fabs(value - lastValue) >= kBalanceWriteResolution * scale;
}

void SaveBalance(double value, int unit, std::string_view mantissaKey, std::string_view unitKey,
                 double& lastValue, int& lastUnit) {
    if (!BalanceWorthWriting(value, unit, lastValue, lastUnit)) return;
    platform::PreferenceStore& prefs = Prefs();
    if (unit == lastUnit) {
        prefs.setString(mantissaKey, FormatDecimal(value));
    } else {
        // A process killed between the two writes must not pair the new mantissa with the old unit.
        const platform::PreferenceBatch batch(prefs);
        prefs.setString(mantissaKey, FormatDecimal(value));
        prefs.setInt(unitKey, unit);
    }
    lastValue = value;
    lastUnit = unit;
}

void SaveStamp(std::string_view key, const std::string& stamp) { Prefs().setString(key, stamp); }

}  // namespace

void PlayerData::SaveCoins() {
    SaveBalance(Coins, CoinUnit, KeyCoins, KeyCoinsUnit, _LastCoinSaved, _LastCoinUnitSaved);
}
void PlayerData::SaveCoca() {
    SaveBalance(Coca, CocaUnit, KeyCoca, KeyCocaUnit, _LastCocaSaved, _LastCocaUnitSaved);
}

void PlayerData::SaveDiamonds() { Prefs().setInt(KeyDiamonds, Diamonds); }
void PlayerData::SaveLevel() { Prefs().setInt(KeyLevel, Level); }
void PlayerData::SaveExp() { Prefs().setInt(KeyExp, Exp); }
void PlayerData::SaveUnlockItemLevel() { Prefs().setInt(KeyLevelUnlocked, LastLevelUnlocked); }
void PlayerData::SaveLevelRound() { Prefs().setInt(KeyLevelRound, LevelRound); }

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

void PlayerData::SaveSateWatchAdsForSpin(bool is_completed) {
    IsWatchAdsForSpin = is_completed;
    Prefs().setInt(KeyWatchForSpin, is_completed ? 1 : 0);
}

void PlayerData::SaveItemStatic(int item_level, int xColumn, int yRow) {
    Prefs().setInt(CellKey(xColumn, yRow), item_level);
}
int PlayerData::LoadLevelItemStatic(int xColumn, int yRow) {
    return Prefs().getInt(CellKey(xColumn, yRow), -1);
}

// Shop lists are indexed by item level − 1.
void PlayerData::SaveItemProfitCoefficient(int itemLevel, int numberBuy) {
    IdList::ShopBuy().set(itemLevel - 1, numberBuy);
}
int PlayerData::GetNumberBuyItemProfitCoefficient(int itemLevel) {
    return IdList::ShopBuy().get(itemLevel - 1);
}
void PlayerData::SaveItemUpgradeProfitCoefficient(int item_level, int number_buy) {
    IdList::ShopUpgrade().set(item_level - 1, number_buy);
}
int PlayerData::GetNumberUpgradeItemProfitCoefficient(int item_level) {
    return IdList::ShopUpgrade().get(item_level - 1);
}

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

platform::UtcTime PlayerData::StampTime(std::string_view stamp) {
    if (auto parsed = platform::ParseStoredTime(stamp)) return *parsed;
    return *platform::ParseStoredTime(kDefaultStamp);
}

}  // namespace convoy
