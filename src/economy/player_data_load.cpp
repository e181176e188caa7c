#include <cstddef>
#include <string>

#include "economy/decimal_text.h"
#include "economy/player_data.h"
#include "economy/player_data_lists.h"
#include "economy/player_prefs_manager_cached.h"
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

// Moves an unreadable value to key + "_unreadable" and puts `replacement` in its place, so the player's
// data is kept for a look later and every later run reads a sound value.
void SetAside(std::string_view key, platform::PrefValue unreadable, std::string_view replacement) {
    const std::string backupKey = std::string(key) + std::string(kUnreadableSuffix);
    platform::PreferenceStore& prefs = Prefs();
    {
        const platform::PreferenceBatch batch(prefs);
        prefs.set(backupKey, std::move(unreadable));
        prefs.setString(key, replacement);
    }
    platform::LogWarning("PlayerData: \"" + std::string(key) + "\" could not be read; kept it under \"" +
                         backupKey + "\" and loaded \"" + std::string(replacement) + "\"");
}

// The text under `key`, `fallback` when missing; a value that is not readable text is set aside.
template <typename IsReadable>
std::string ReadCheckedText(std::string_view key, std::string_view fallback, IsReadable isReadable) {
    const platform::PrefValue* stored = Prefs().find(key);
    if (stored == nullptr) return std::string(fallback);
    const auto* text = std::get_if<std::string>(stored);
    if (text != nullptr && isReadable(*text)) return *text;
    SetAside(key, *stored, fallback);
    return std::string(fallback);
}

double ReadMantissa(std::string_view key) {
    const std::string text =
        ReadCheckedText(key, "0", [](std::string_view t) { return ParseDecimal(t).has_value(); });
    return ParseDecimal(text).value_or(0.0);
}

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

    const Amount coins{ReadMantissa(KeyCoins), prefs.getInt(KeyCoinsUnit)};
    Food = ReadMantissa(KeyFood);
    FoodUnit = prefs.getInt(KeyFoodUnit);
    LastLevelUnlocked = prefs.getInt(KeyLevelUnlocked, 1);
    const int diamonds = prefs.getInt(KeyDiamonds);
    const Amount coca{ReadMantissa(KeyCoca), prefs.getInt(KeyCocaUnit)};
    Level = prefs.getInt(KeyLevel, 1);
    LevelRound = prefs.getInt(KeyLevelRound, 1);
    HighLevelRound = prefs.getInt(KeyHighLevelRound, 1);
    TotalTimeSpeedUp = prefs.getInt(KeyTotalTimeSpeedUp);
    TotalTimeMoreCash = prefs.getInt(KeyTotalTimeMoreCash);
    TotalTimeMultiRewardCoins = prefs.getInt(KeyTotalTimeMultiRewardCoins);
    Exp = prefs.getInt(KeyExp);

    IdList::ShopBuy().load();
    IdList::ShopUpgrade().load();

    Wallet::Loaded(coins, coca, diamonds);
    // The food balance is never saved, so nothing needs to know what its keys hold.
    LastFoodSaved = 0.0;
    LastFoodUnitSaved = 0;

    _LastTimeOnline = ReadStamp(KeyTimeOnline, platform::FormatStoredTime(platform::UtcNow()));
    _LastTimeSpinLucky = ReadStamp(KeyTimeSpin);
    _LastNumberTurnSpin = prefs.getInt(KeyNumberTurnSpin, 3);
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

}  // namespace convoy
