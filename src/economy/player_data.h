#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language_choice.h"
#include "core/player_data_keys.h"
#include "platform/clock.h"

namespace convoy {

// The player's state in memory, filled from the store by Load and written back one value at a time by
// the feature that owns it, right after it changes the field. The coin, coca and diamond balances are the
// wallet's (economy/wallet.h): Load hands them over, and only the wallet changes and writes them.
class PlayerData : public PlayerDataKeys {
  public:
    PlayerData() = delete;

    // The field names are the save's own vocabulary, leading underscores included; no macro or library
    // of ours uses them.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    static inline double Food = 0.0;  // kept for old saves; never changed or shown
    static inline int FoodUnit = 0;
    static inline int LevelRound = 1;
    static inline int HighLevelRound = 1;
    static inline int Level = 1;
    static inline int LastLevelUnlocked = 1;
    static inline int TotalTimeSpeedUp = 0;           // seconds left as of _LastTimeForSpeedUp
    static inline int TotalTimeMoreCash = 0;          // seconds left as of _LastTimeForMoreCash
    static inline int TotalTimeMultiRewardCoins = 0;  // seconds left as of _LastTimeMultiRewardCoins
    static inline int Exp = 0;
    static inline int _LastNumberTurnSpin = 3;
    static inline bool IsWatchAdsForSpin = false;
    // Time stamps in the stored text form; Load guarantees each one parses.
    static inline std::string _LastTimeForSpeedUp;
    static inline std::string _LastTimeForMoreCash;
    static inline std::string _LastTimeOnline;
    static inline std::string _LastTimeSpinLucky;
    static inline std::string _LastTimeWatchAdsForFreeDiamonds;
    static inline std::string _LastTimeAppearBonusReward;
    static inline std::string _LastTimeMultiRewardCoins;
    static inline std::string _LastTimeDailyQuest;
    static inline std::string _LastTimeAppearBonusCurrency;
    static inline std::string& DefaultLanguage = LanguageChoice::Code;
    static inline std::vector<int> ShopItemProfitPercent;         // per item level − 1: times bought
    static inline std::vector<int> ShopItemUpgradeProfitPercent;  // per item level − 1: upgrades bought
    static inline std::vector<int> TutorialId;                    // per tutorial: 1 when completed
    static inline std::vector<int> MissionId;                     // per mission: progress
    static inline std::vector<int> MissionLevel;                  // per mission: level
    static inline std::vector<int> EquipmentUpgrade;              // per ability: upgrade level
    static inline std::vector<int> UnlockGrid;                    // read at load, not used otherwise
    // What the food balance's keys hold; it is never saved, so this stays zero.
    static inline double LastFoodSaved = 0.0;
    static inline int LastFoodUnitSaved = 0;
    static inline int length_unlock_grid = 0;
    // NOLINTEND(bugprone-reserved-identifier)

    // Replaces every field with what the current store holds (defaults for missing keys). A value out of
    // its range is set aside and the nearest sound value loaded, with one log line each.
    static void Load();
    // Brings a stored level past the level table's last row (lastLevel) back to it, the same way.
    static void FitLevelToTable(int lastLevel);
    // When Load last ran: the moment the player came back, before the game scene loaded.
    static inline platform::UtcTime LoadedAt{};

    static void SaveLevel();
    static void SaveExp();
    static void SaveUnlockItemLevel();
    static void SaveLevelRound();
    static void SaveHighLevelRound();  // only ever raises the stored highest wave level
    static void SaveTotalTimeSpeedUp();
    static void SaveTotalTimeMoreCash();
    static void SaveTotalTimeMultiRewardCoins();
    static void SaveTimeForSpeedUp();
    static void SaveTimeForMoreCash();
    static void SaveLastTimeMultiRewardCoins();
    static void SaveLastTimeOnline();
    static void SaveLastTimeSpinLucky();
    static void SaveNumberTurnSpin();
    static void SaveLastTimeWatchAdsForFreeDiamonds();
    static void SaveLastTimeAppearBonusCurrency();
    static void SaveTimeDailyQuest();
    static void SaveDefaultLanguage();
    static void SaveSateWatchAdsForSpin(bool is_completed);

    // Board cells: the item level in a cell, −1 for a cell never written (empty).
    static void SaveItemStatic(int item_level, int xColumn, int yRow);
    static int LoadLevelItemStatic(int xColumn, int yRow);

    // Per-id lists. Ids outside a list's fixed size are ignored with a log line; getters then answer 0.
    static void SaveItemProfitCoefficient(int itemLevel, int numberBuy);
    static int GetNumberBuyItemProfitCoefficient(int itemLevel);
    static void SaveItemUpgradeProfitCoefficient(int item_level, int number_buy);
    static int GetNumberUpgradeItemProfitCoefficient(int item_level);
    static void SaveTutorial(int id, bool isComplete);
    static bool IsTutorialCompleted(int id);
    static void SaveMissionValue(int id, int value);
    static int GetMissionValue(int id);
    static void SaveMissionLevel(int id, int level);
    static int GetMissionLevel(int id);
    static void SaveEquipmentUpgrade(int id, int level);
    static int GetEquipmentUpgrade(int id);

    // Whether the rate prompt was opened, read and written straight through the store.
    static bool IsOpenRate();
    static void SetIsOpenRate(bool opened);

    // The instant a stored time stamp names; a text that does not parse counts as the default stamp.
    static platform::UtcTime StampTime(std::string_view stamp);
};

}  // namespace convoy
