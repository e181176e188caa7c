/*
 * Covers what PlayerData::Load makes of a store: empty, filled, damaged or swapped for another.
 * Absent keys give defaults in memory and no writes. A value that cannot be read or is out of
 * range is replaced by a sound one, which is written back, while the stored one moves to a key
 * ending in "_unreadable" and a log line names the key. Because the fields are static, Load must
 * overwrite all that an earlier store left. Two checks, for the level table and the board cells,
 * happen outside Load.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "economy/player_data.h"
#include "economy/player_prefs_manager_cached.h"
#include "economy/wallet.h"
#include "support/player_data_snapshot.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using testing::CapturePlayerData;
using testing::FieldTexts;
using testing::RepeatedList;

// The test clock reads 2026-01-01 10:00:00 UTC.
FieldTexts FreshInstall() {
    // The default stamp has no time part, unlike the one for _LastTimeOnline, which starts at the
    // clock's present moment so that a new player has no time away to be paid for.
    const std::string stamp = "01/01/2000";
    // List lengths follow the accepted ids: tutorials 0 to 8 make 9 entries, missions 0 to 10 make
    // 11, and equipment 0 to 9 makes 10. UnlockGrid is empty because its length defaults to 0.
    return {
        {"Coins", "0"},
        {"CoinUnit", "0"},
        {"Coca", "0"},
        {"CocaUnit", "0"},
        {"Food", "0"},
        {"FoodUnit", "0"},
        {"LevelRound", "1"},
        {"HighLevelRound", "1"},
        {"Diamonds", "0"},
        {"Level", "1"},
        {"LastLevelUnlocked", "1"},
        {"TotalTimeSpeedUp", "0"},
        {"TotalTimeMoreCash", "0"},
        {"TotalTimeMultiRewardCoins", "0"},
        {"Exp", "0"},
        {"_LastNumberTurnSpin", "3"},
        {"IsWatchAdsForSpin", "false"},
        {"_LastTimeForSpeedUp", stamp},
        {"_LastTimeForMoreCash", stamp},
        {"_LastTimeOnline", "01/01/2026 10:00:00"},
        {"_LastTimeSpinLucky", stamp},
        {"_LastTimeWatchAdsForFreeDiamonds", stamp},
        {"_LastTimeAppearBonusReward", stamp},
        {"_LastTimeMultiRewardCoins", stamp},
        {"_LastTimeDailyQuest", stamp},
        {"_LastTimeAppearBonusCurrency", stamp},
        {"DefaultLanguage", "en"},
        {"ShopItemProfitPercent", RepeatedList(0, 30)},
        {"ShopItemUpgradeProfitPercent", RepeatedList(0, 30)},
        {"TutorialId", RepeatedList(0, 9)},
        {"MissionId", RepeatedList(0, 11)},
        {"MissionLevel", RepeatedList(0, 11)},
        {"EquipmentUpgrade", RepeatedList(0, 10)},
        {"UnlockGrid", ""},
        {"LastFoodSaved", "0"},
        {"LastFoodUnitSaved", "0"},
        {"length_unlock_grid", "0"},
    };
}

TEST(PlayerDataLoad, FreshInstallGetsEveryDefaultAndWritesNothing) {
    testing::TestServices services;
    PlayerData::Load();
    EXPECT_EQ(CapturePlayerData(), FreshInstall());
    // Defaults live in memory only, so a first run leaves the store empty until something is
    // saved.
    EXPECT_TRUE(services.prefs.values().empty());
}

TEST(PlayerDataLoad, SecondLoadOnAnotherStoreKeepsNothingOfTheFirst) {
    {
        // The block ends these services before the next ones are made. PlayerData's static fields
        // survive it, and they are what the second Load has to reset.
        testing::TestServices veteran;
        auto& prefs = veteran.prefs;
        for (auto key : {PlayerData::KeyCoins, PlayerData::KeyCoca, PlayerData::KeyFood})
            prefs.setString(key, "12.5");
        for (auto key :
             {PlayerData::KeyCoinsUnit, PlayerData::KeyCocaUnit, PlayerData::KeyFoodUnit,
              PlayerData::KeyDiamonds, PlayerData::KeyLevel, PlayerData::KeyExp, PlayerData::KeyLevelUnlocked,
              PlayerData::KeyLevelRound, PlayerData::KeyHighLevelRound, PlayerData::KeyTotalTimeSpeedUp,
              PlayerData::KeyTotalTimeMoreCash, PlayerData::KeyTotalTimeMultiRewardCoins,
              PlayerData::KeyNumberTurnSpin, PlayerData::KeyWatchForSpin, PlayerData::KeyLengthUnlockGrid}) {
            // Seven lies inside the accepted range of these numbers, so it loads without being
            // clamped. As the grid length it also makes Load read seven cells.
            prefs.setInt(key, 7);
        }
        for (auto key :
             {PlayerData::KeyTimeSpeedUp, PlayerData::KeyTimeMoreCash, PlayerData::KeyMultiRewardCoins,
              PlayerData::KeyTimeOnline, PlayerData::KeyTimeSpin, PlayerData::KeyTimeWatchAdsFreeDiamonds,
              PlayerData::KeyAppearBonus, PlayerData::KeyAppearCurrency, PlayerData::KeyTimeDailyQuest}) {
            prefs.setString(key, "06/15/2025 08:30:00");
        }
        prefs.setString(PlayerData::KeyLanguage, "vi");
        for (auto prefix : {PlayerData::KeyShopBuyTimeItem, PlayerData::KeyShopUpgradeTimeItem,
                            PlayerData::KeyTutorialId, PlayerData::KeyMissionId, PlayerData::KeyMissionLevel,
                            PlayerData::KeyEquipmentUpgrade, PlayerData::KeyUnlockGrid}) {
            // Indices 0 to 8 exist in all of these lists except the grid, which takes only the
            // first seven because of its stored length.
            for (int i = 0; i < 9; ++i) prefs.setInt(IndexedKey(prefix, i), 1);
        }
        PlayerData::Load();
        // These two checks show that the first store really was loaded; without them the final
        // comparison could pass with nothing to forget.
        ASSERT_EQ(PlayerData::length_unlock_grid, 7);
        ASSERT_EQ(PlayerData::Food, 12.5);
    }
    testing::TestServices newcomer;
    PlayerData::Load();
    EXPECT_EQ(CapturePlayerData(), FreshInstall());
}

TEST(PlayerDataLoad, FlagsAreTrueOnlyForAStoredOne) {
    const struct {
        int stored;
        bool want;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        testing::TestServices services;
        services.prefs.setInt(PlayerData::KeyWatchForSpin, c.stored);
        // The spin flag is one key and the tutorial flag one entry of a list, so the rule that
        // only 1 means true is checked on both ways of loading.
        services.prefs.setInt(IndexedKey(PlayerData::KeyTutorialId, 4), c.stored);
        PlayerData::Load();
        EXPECT_EQ(PlayerData::IsWatchAdsForSpin, c.want);
        EXPECT_EQ(PlayerData::IsTutorialCompleted(4), c.want);
    }
}

TEST(PlayerDataLoad, UnlockGridLengthIsCappedAtASaneBound) {
    const struct {
        int stored;
        // Lengths from 0 to 1024 pass unchanged and unlogged. Below that the result is 0, so -5
        // gives an empty grid, and above it 1024, which keeps a damaged length from sizing a huge
        // list.
        int want;
        bool logged;
    } cases[] = {
        {3, 3, false}, {1024, 1024, false}, {-5, 0, true}, {1025, 1024, true}, {INT_MAX, 1024, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        testing::TestServices services;
        testing::LogCapture log;
        services.prefs.setInt(PlayerData::KeyLengthUnlockGrid, c.stored);
        // One cell is stored so that a grid longer than 2 can be seen to read its contents as well
        // as take its size.
        services.prefs.setInt(IndexedKey(PlayerData::KeyUnlockGrid, 2), 1);
        PlayerData::Load();
        EXPECT_EQ(PlayerData::length_unlock_grid, c.want);
        // A wrong size has to stop the test, because the next check indexes the vector.
        ASSERT_EQ(PlayerData::UnlockGrid.size(), static_cast<std::size_t>(c.want));
        if (c.want > 2) {
            EXPECT_EQ(PlayerData::UnlockGrid[2], 1);
        }
        EXPECT_EQ(log.contains("LengthUnlockGrid"), c.logged);
    }
}

TEST(PlayerDataLoad, UnreadableMantissaLoadsZeroAndIsSetAside) {
    const struct {
        platform::PrefValue stored;
        const char* why;
    } cases[] = {
        {std::string("lots"), "not a number"},
        {std::string("5,2"), "a decimal comma"},
        {std::string(""), "empty"},
        {std::string("nan"), "not finite"},
        {std::string("1e400"), "out of range"},
        {42, "an int where text belongs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        testing::LogCapture log;
        // The raw set keeps the value's type, which the row holding an int needs.
        services.prefs.set(PlayerData::KeyCoins, c.stored);
        services.prefs.setInt(PlayerData::KeyCoinsUnit, 2);
        PlayerData::Load();

        EXPECT_EQ(Wallet::Coins().value, 0.0);
        // Only the mantissa is given up; its unit has a key of its own and keeps the stored 2.
        EXPECT_EQ(Wallet::Coins().unit, 2);
        const platform::PrefValue* backup = services.prefs.find("PlayerCoins_unreadable");
        ASSERT_NE(backup, nullptr);
        // The backup keeps both type and content, so the int 42 is still an int there and not the
        // text "42".
        EXPECT_EQ(*backup, c.stored);
        EXPECT_EQ(services.prefs.getString(PlayerData::KeyCoins), "0");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, platform::LogLevel::Warning);
        // The quotes make the match exact: without them a line about PlayerCoinsUnit would pass
        // too.
        EXPECT_TRUE(log.contains("\"PlayerCoins\""));

        // The next run reads a sound value and has nothing to complain about.
        log.lines.clear();
        PlayerData::Load();
        EXPECT_TRUE(log.lines.empty());
        // The second load finds "0" under the main key, which is readable, so it must not replace
        // the backup with that.
        EXPECT_EQ(*services.prefs.find("PlayerCoins_unreadable"), c.stored);
    }
}

TEST(PlayerDataLoad, UnreadableStampFallsBackToItsDefaultAndIsSetAside) {
    const struct {
        std::string_view key;
        // A pointer to the static field lets one loop check fields that share nothing but their
        // type.
        std::string* field;
        const char* want;
        const char* why;
    } cases[] = {
        {PlayerData::KeyTimeSpin, &PlayerData::_LastTimeSpinLucky, "01/01/2000", "wheel free again, as new"},
        {PlayerData::KeyTimeDailyQuest, &PlayerData::_LastTimeDailyQuest, "01/01/2000", "quests due, as new"},
        // The default stamp would grant twenty-six years of offline earnings; now grants none.
        {PlayerData::KeyTimeOnline, &PlayerData::_LastTimeOnline, "01/01/2026 10:00:00",
         "no offline windfall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        testing::LogCapture log;
        // Stamps put the month first, so 31 is no month, and 25:61 is no time of day either.
        services.prefs.setString(c.key, "31/12/2025 25:61:00");
        PlayerData::Load();
        EXPECT_EQ(*c.field, c.want);
        EXPECT_EQ(services.prefs.getString(std::string(c.key) + "_unreadable"), "31/12/2025 25:61:00");
        // The fallback is written back as well, so the store and the field agree after Load.
        EXPECT_EQ(services.prefs.getString(c.key), c.want);
        EXPECT_TRUE(log.contains("\"" + std::string(c.key) + "\""));
    }
}

// A value no play can produce is brought to the nearest sound one and written back, with the stored
// value kept aside and one line each; the next run loads it quietly.
TEST(PlayerDataLoad, OutOfRangeValuesAreClampedOnLoad) {
    const struct {
        std::string_view key;
        platform::PrefValue stored;
        // The fields are reached through plain functions, since some sit in Wallet and some behind
        // a getter. The lambdas capture nothing, which is what lets them convert to function
        // pointers.
        int (*field)();
        // Values go to the nearest bound: a unit of 101 becomes 100 and an unlocked level of 31
        // becomes 30. The text "3" under an int key is not parsed; it counts as unreadable and
        // gives 0.
        int want;
        platform::PrefValue written;
    } cases[] = {
        {PlayerData::KeyLevel, 0, [] { return PlayerData::Level; }, 1, 1},
        {PlayerData::KeyLevel, -1, [] { return PlayerData::Level; }, 1, 1},
        {PlayerData::KeyLevelUnlocked, 0, [] { return PlayerData::LastLevelUnlocked; }, 1, 1},
        {PlayerData::KeyLevelUnlocked, 31, [] { return PlayerData::LastLevelUnlocked; }, 30, 30},
        {PlayerData::KeyDiamonds, -5, [] { return Wallet::Diamonds(); }, 0, 0},
        {PlayerData::KeyCoinsUnit, INT_MAX, [] { return Wallet::Coins().unit; }, 100, 100},
        {PlayerData::KeyCoinsUnit, -2, [] { return Wallet::Coins().unit; }, 0, 0},
        {PlayerData::KeyCoinsUnit, std::string("3"), [] { return Wallet::Coins().unit; }, 0, 0},
        {PlayerData::KeyCocaUnit, 101, [] { return Wallet::Coca().unit; }, 100, 100},
        {PlayerData::KeyCoins, std::string("-7.5"), [] { return static_cast<int>(Wallet::Coins().value); }, 0,
         std::string("0")},
        {PlayerData::KeyExp, -3, [] { return PlayerData::Exp; }, 0, 0},
        {PlayerData::KeyLevelRound, 0, [] { return PlayerData::LevelRound; }, 1, 1},
        {PlayerData::KeyTotalTimeSpeedUp, -60, [] { return PlayerData::TotalTimeSpeedUp; }, 0, 0},
        {PlayerData::KeyNumberTurnSpin, -1, [] { return PlayerData::_LastNumberTurnSpin; }, 0, 0},
        {"ShopBuyTimeItem-4", -9, [] { return PlayerData::GetNumberBuyItemProfitCoefficient(5); }, 0, 0},
        {"MissionId-2", INT_MIN, [] { return PlayerData::GetMissionValue(2); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        testing::TestServices services;
        testing::LogCapture log;
        services.prefs.set(c.key, c.stored);
        PlayerData::Load();
        EXPECT_EQ(c.field(), c.want);
        // PrefValue carries its type, so this also checks that a mantissa is written back as text
        // and a level as an int.
        EXPECT_EQ(*services.prefs.find(c.key), c.written);
        EXPECT_EQ(*services.prefs.find(std::string(c.key) + "_unreadable"), c.stored);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains("\"" + std::string(c.key) + "\""));

        log.lines.clear();
        PlayerData::Load();
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST(PlayerDataLoad, ALevelPastTheTablesLastRowComesBackToIt) {
    testing::TestServices services;
    testing::LogCapture log;
    services.prefs.setInt(PlayerData::KeyLevel, INT_MAX);
    PlayerData::Load();
    // Load knows only the lower bound of Level. The upper one depends on the level table, so the
    // caller passes the last row's number after loading.
    PlayerData::FitLevelToTable(30);
    EXPECT_EQ(PlayerData::Level, 30);
    EXPECT_EQ(services.prefs.getInt(PlayerData::KeyLevel), 30);
    // Load and the fit together leave one line, so INT_MAX is reported once.
    EXPECT_EQ(log.lines.size(), 1u);
    PlayerData::FitLevelToTable(30);
    EXPECT_EQ(log.lines.size(), 1u) << "a level inside the table says nothing";
}

TEST(PlayerDataLoad, AStoredCellOutsideTheVehicleLevelsIsBroughtIn) {
    testing::TestServices services;
    testing::LogCapture log;
    services.prefs.setInt("ItemStatic-0-0", 0);
    services.prefs.setInt("ItemStatic-1-0", 45);
    services.prefs.setInt("ItemStatic-2-0", -7);
    // No Load is needed, as a cell is read from the store when asked for. Vehicle levels run from
    // 1 to 30 and -1 marks an empty cell, so 0 and -7 become empty while 45 becomes 30.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 0), -1);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 0), 30);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 0), -1);
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(PlayerDataLoad, ForgetsTheFlagsTheAdLayerRemembered) {
    {
        testing::TestServices previous;
        PlayerData::Load();
        // The cached manager keeps flags in memory, outside PlayerData's own fields, so Load has
        // to clear it too.
        PlayerPrefsManagerCached::SetBool("flag", true);
    }
    testing::TestServices next;
    PlayerData::Load();
    // The new store holds no such flag and the fallback is false, so true could come only from
    // memory.
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("flag", false));
}

}  // namespace
}  // namespace convoy
