#include <cstddef>
#include <string>

#include "economy/decimal_text.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/player_data_lists.h"
#include "economy/player_prefs_manager_cached.h"
#include "economy/stored_values.h"
#include "economy/wallet.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {
namespace {

using platform::Prefs;

// One flag for each cell the board could ever unlock is a few dozen entries; a count far beyond that is
// a damaged save, and honouring it would stall start-up on millions of reads.
constexpr int kMaxUnlockGridEntries = 1024;

// The text under `key`, `fallback` when missing; a value that is not readable text is set aside.
template <typename IsReadable>
std::string ReadCheckedText(std::string_view key, std::string_view fallback, IsReadable isReadable) {
    const platform::PrefValue* stored = Prefs().find(key);
    if (stored == nullptr) return std::string(fallback);
    const auto* text = std::get_if<std::string>(stored);
    if (text != nullptr && isReadable(*text)) return *text;
    SetAsideStored(key, *stored, std::string(fallback), "could not be read");
    return std::string(fallback);
}

// A balance's mantissa: readable text of a number that is not negative.
double ReadMantissa(std::string_view key) {
    const std::string text =
        ReadCheckedText(key, "0", [](std::string_view t) { return ParseDecimal(t).has_value(); });
    const double value = ParseDecimal(text).value_or(0.0);
    if (value >= 0.0) return value;
    SetAsideStored(key, text, std::string("0"), "holds " + text + ", below 0");
    return 0.0;
}

// A balance's unit: a power of 1000 that the amounts can hold.
int ReadUnit(std::string_view key) { return ReadStoredInt(key, 0, 0, Helper::MaxUnit); }

std::string ReadStamp(std::string_view key, std::string_view fallback) {
    return ReadCheckedText(key, fallback,
                           [](std::string_view t) { return platform::ParseStoredTime(t).has_value(); });
}

std::string ReadStamp(std::string_view key) { return ReadStamp(key, kDefaultStamp); }

int ReadUnlockGridLength() {
    const int stored = Prefs().getInt(PlayerData::KeyLengthUnlockGrid);
    if (stored >= 0 && stored <= kMaxUnlockGridEntries) return stored;
    const int capped = stored < 0 ? 0 : kMaxUnlockGridEntries;
    platform::LogWarning("PlayerData: \"" + std::string(PlayerData::KeyLengthUnlockGrid) + "\" holds " +
                         std::to_string(stored) + "; reading " + std::to_string(capped) + " entries");
    return capped;
}

}  // namespace

void PlayerData::Load() {
    const platform::PreferenceStore& prefs = Prefs();
    LoadedAt = platform::UtcNow();

    // Every value is brought into its range here, so no feature ever meets one that cannot happen in
    // play. The player level's upper bound is the level table's, applied by FitLevelToTable.
    const Amount coins{ReadMantissa(KeyCoins), ReadUnit(KeyCoinsUnit)};
    Food = ReadMantissa(KeyFood);
    FoodUnit = ReadUnit(KeyFoodUnit);
    LastLevelUnlocked = ReadStoredInt(KeyLevelUnlocked, 1, 1, kTotalItem);
    const int diamonds = ReadStoredInt(KeyDiamonds, 0);
    const Amount coca{ReadMantissa(KeyCoca), ReadUnit(KeyCocaUnit)};
    Level = ReadStoredInt(KeyLevel, 1, 1);
    LevelRound = ReadStoredInt(KeyLevelRound, 1, 1);
    HighLevelRound = ReadStoredInt(KeyHighLevelRound, 1, 1);
    TotalTimeSpeedUp = ReadStoredInt(KeyTotalTimeSpeedUp, 0);
    TotalTimeMoreCash = ReadStoredInt(KeyTotalTimeMoreCash, 0);
    TotalTimeMultiRewardCoins = ReadStoredInt(KeyTotalTimeMultiRewardCoins, 0);
    Exp = ReadStoredInt(KeyExp, 0);

    IdList::ShopBuy().load();
    IdList::ShopUpgrade().load();

    Wallet::Loaded(coins, coca, diamonds);
    // The food balance is never saved, so nothing needs to know what its keys hold.
    LastFoodSaved = 0.0;
    LastFoodUnitSaved = 0;

    _LastTimeOnline = ReadStamp(KeyTimeOnline, platform::FormatStoredTime(platform::UtcNow()));
    _LastTimeSpinLucky = ReadStamp(KeyTimeSpin);
    _LastNumberTurnSpin = ReadStoredInt(KeyNumberTurnSpin, 3);
    _LastTimeWatchAdsForFreeDiamonds = ReadStamp(KeyTimeWatchAdsFreeDiamonds);
    _LastTimeAppearBonusReward = ReadStamp(KeyAppearBonus);
    _LastTimeMultiRewardCoins = ReadStamp(KeyMultiRewardCoins);
    _LastTimeDailyQuest = ReadStamp(KeyTimeDailyQuest);
    _LastTimeAppearBonusCurrency = ReadStamp(KeyAppearCurrency);
    _LastTimeForSpeedUp = ReadStamp(KeyTimeSpeedUp);
    _LastTimeForMoreCash = ReadStamp(KeyTimeMoreCash);

    IdList::Tutorials().load();
    DefaultLanguage = prefs.getString(KeyLanguage, "en");
    IdList::MissionValues().load();
    IdList::MissionLevels().load();
    IdList::Equipment().load();

    length_unlock_grid = ReadUnlockGridLength();
    UnlockGrid.assign(static_cast<std::size_t>(length_unlock_grid), 0);
    for (int i = 0; i < length_unlock_grid; ++i) {
        UnlockGrid[static_cast<std::size_t>(i)] = prefs.getInt(IndexedKey(KeyUnlockGrid, i));
    }

    IsWatchAdsForSpin = prefs.getInt(KeyWatchForSpin) == 1;

    // A fresh context starts from the store alone; nothing the ad layer remembered may outlive it.
    PlayerPrefsManagerCached::ForgetCachedValues();
}

void PlayerData::FitLevelToTable(int lastLevel) {
    if (lastLevel < 1 || Level <= lastLevel) return;
    Level = ReadStoredInt(KeyLevel, 1, 1, lastLevel);
}

}  // namespace convoy
