/*
 * Follows player data from fields to the store and back. SetEveryField fills memory,
 * SaveEveryField calls the saves, and the resulting store is compared whole with the expected keys
 * before a second Load has to reproduce the same fields. The remaining tests cover values with
 * rules of their own: a record that only rises, board cells and a rating flag that bypass Load,
 * and stamps that fall back when unreadable.
 */
#include "economy/player_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/wallet.h"
#include "platform/date_time.h"
#include "support/player_data_snapshot.h"
#include "support/recording_preference_store.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::PrefMap;
using testing::At;

void SetEveryField() {
    using P = PlayerData;
    // The balances start at zero after Load on an empty store, so these credits are also the final
    // amounts. SaveRule::Soon leaves them for the Wallet::SaveUnsaved call in SaveEveryField.
    Wallet::Credit(CurrencyId::Cash, {123.456, 4}, SaveRule::Soon);
    Wallet::Credit(CurrencyId::Coca, {0.75, 1}, SaveRule::Soon);
    Wallet::Credit(CurrencyId::Diamonds, {250, 0}, SaveRule::Soon);
    P::Level = 12;
    P::Exp = 340;
    P::LastLevelUnlocked = 17;
    P::LevelRound = 9;
    P::HighLevelRound = 8;  // raised to 9 by its save
    P::TotalTimeSpeedUp = 600;
    P::TotalTimeMoreCash = 300;
    P::TotalTimeMultiRewardCoins = 120;
    // The stamps differ by one second each, so two saves that swapped their keys would show up in
    // the comparison.
    P::_LastTimeForSpeedUp = "02/03/2026 04:05:06";
    P::_LastTimeForMoreCash = "02/03/2026 04:05:07";
    P::_LastTimeMultiRewardCoins = "02/03/2026 04:05:08";
    P::_LastTimeOnline = "02/03/2026 04:05:09";
    P::_LastTimeSpinLucky = "02/03/2026 04:05:10";
    P::_LastNumberTurnSpin = 1;
    P::_LastTimeWatchAdsForFreeDiamonds = "02/03/2026 04:05:11";
    P::_LastTimeAppearBonusCurrency = "02/03/2026 04:05:12";
    P::_LastTimeDailyQuest = "02/03/2026 04:05:13";
    P::DefaultLanguage = "pt";
}

void SaveEveryField() {
    using P = PlayerData;
    // The wallet tracks its own unsaved balances, so this one call covers coins, coca and
    // diamonds.
    Wallet::SaveUnsaved();
    P::SaveLevel();
    P::SaveExp();
    P::SaveUnlockItemLevel();
    P::SaveLevelRound();
    // Compares LevelRound with the record, so 9 against 8 raises both the field and the stored
    // value to 9.
    P::SaveHighLevelRound();
    P::SaveTotalTimeSpeedUp();
    P::SaveTotalTimeMoreCash();
    P::SaveTotalTimeMultiRewardCoins();
    P::SaveTimeForSpeedUp();
    P::SaveTimeForMoreCash();
    P::SaveLastTimeMultiRewardCoins();
    P::SaveLastTimeOnline();
    P::SaveLastTimeSpinLucky();
    P::SaveNumberTurnSpin();
    P::SaveLastTimeWatchAdsForFreeDiamonds();
    P::SaveLastTimeAppearBonusCurrency();
    P::SaveTimeDailyQuest();
    P::SaveDefaultLanguage();
    // From here on the value is an argument and no field has to be set first; a flag is stored as
    // 1.
    P::SaveSateWatchAdsForSpin(true);
    // Shop ids start at 1 while keys start at 0, so ids 1 and 30 land under suffixes 0 and 29, and
    // upgrade id 2 below lands under 1.
    P::SaveItemProfitCoefficient(1, 5);
    P::SaveItemProfitCoefficient(30, 6);
    P::SaveItemUpgradeProfitCoefficient(2, 7);
    P::SaveTutorial(8, true);
    P::SaveMissionValue(10, 44);
    P::SaveMissionLevel(0, 3);
    P::SaveEquipmentUpgrade(9, 2);
}

TEST(PlayerData, EverySaveWritesItsOwnKeyAndLoadReadsItBack) {
    testing::TestServices services;
    testing::TestEngine world;  // the wallet posts its changes on the bus
    PlayerData::Load();
    SetEveryField();
    SaveEveryField();

    // The whole map is compared, so a stray key fails the test as much as a missing one. Mantissas
    // and stamps are text, the rest ints, and the type counts.
    const PrefMap want = {
        {"PlayerCoins", std::string("123.456")},
        {"PlayerCoinsUnit", 4},
        {"PlayerCoca", std::string("0.75")},
        {"PlayerCocaUnit", 1},
        {"PlayerDiamonds", 250},
        {"PlayerLevel", 12},
        {"PlayerExp", 340},
        {"PlayerLevelUnlocked", 17},
        {"PlayerLevelRound", 9},
        {"PlayerHighLevelRound", 9},
        {"PlayerTotalTimeSpeedUp", 600},
        {"PlayerTotalTimeMoreCash", 300},
        {"PlayerTotalTimeMultiRewardCoins", 120},
        {"PlayerTimeSpeedUp", std::string("02/03/2026 04:05:06")},
        {"PlayerTimeMoreCash", std::string("02/03/2026 04:05:07")},
        {"PlayerMultiRewardCoins", std::string("02/03/2026 04:05:08")},
        {"PlayerTimeOnline", std::string("02/03/2026 04:05:09")},
        {"PlayerTimeSpin", std::string("02/03/2026 04:05:10")},
        {"PlayerNumberTurnSpin", 1},
        {"PlayerTimeWatchAdsFreeDiamonds", std::string("02/03/2026 04:05:11")},
        {"PlayerAppearCurrency", std::string("02/03/2026 04:05:12")},
        {"PlayerTimeDailyQuest", std::string("02/03/2026 04:05:13")},
        {"PlayerLanguage", std::string("pt")},
        {"PlayerWatchForSpin", 1},
        {"ShopBuyTimeItem-0", 5},
        {"ShopBuyTimeItem-29", 6},
        {"ShopUpgradeTimeItem-1", 7},
        {"TutorialId-8", 1},
        {"MissionId-10", 44},
        {"MissionLevel-0", 3},
        {"EquipmentUpgrade-9", 2},
    };
    EXPECT_EQ(services.prefs.values(), want);

    // Taken from memory before the reload. Load then rebuilds the fields from the store, so a
    // difference means that a save and its load disagree on a key or a format.
    const testing::FieldTexts saved = testing::CapturePlayerData();
    PlayerData::Load();
    EXPECT_EQ(testing::CapturePlayerData(), saved);
}

TEST(PlayerData, HighLevelRoundOnlyEverRises) {
    const struct {
        int levelRound, highBefore, highAfter;
        bool written;
    } cases[] = {{7, 5, 7, true}, {5, 5, 5, true}, {3, 5, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelRound);
        testing::TestServices services;
        services.prefs.setInt(PlayerData::KeyHighLevelRound, c.highBefore);
        PlayerData::Load();
        // The save takes the new round from this field: 7 lifts a record of 5 to 7, while 3 leaves
        // it at 5.
        PlayerData::LevelRound = c.levelRound;
        PlayerData::SaveHighLevelRound();
        EXPECT_EQ(PlayerData::HighLevelRound, c.highAfter);
        EXPECT_EQ(services.prefs.getInt(PlayerData::KeyHighLevelRound), c.highAfter);
        // The record was the only key put in, so a count of one proves that the save touched no
        // other.
        EXPECT_EQ(services.prefs.values().size(), 1u);
    }
}

TEST(PlayerData, BoardCellsReadEmptyUntilWritten) {
    testing::TestServices services;
    PlayerData::Load();
    // An absent key reads as -1, the mark for an empty cell; 0 would not do, as vehicle levels
    // start at 1.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), -1);
    // The level comes first, then the two indices in the order they have in the key.
    PlayerData::SaveItemStatic(14, 2, 3);
    EXPECT_EQ(services.prefs.getInt("ItemStatic-2-3"), 14);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), 14);
    // Swapped indices name a different cell, which is still empty.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(3, 2), -1);
    // Saving -1 is how a cell is emptied again.
    PlayerData::SaveItemStatic(-1, 2, 3);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), -1);
}

TEST(PlayerData, OpenRateGoesStraightThroughTheStore) {
    testing::TestServices services;
    // There is no Load in this test because the flag has no field in memory; both functions work
    // on the store itself.
    EXPECT_FALSE(PlayerData::IsOpenRate());
    PlayerData::SetIsOpenRate(true);
    EXPECT_EQ(services.prefs.getInt("RateOpened"), 1);
    EXPECT_TRUE(PlayerData::IsOpenRate());
    // The store is changed behind PlayerData's back, and the next read sees it at once. As with
    // the other flags, only 1 counts as true.
    services.prefs.setInt("RateOpened", 2);
    EXPECT_FALSE(PlayerData::IsOpenRate());
}

TEST(PlayerData, StampTimeFallsBackToTheDefaultStamp) {
    // The 22 can only be a day, which settles that the month comes first.
    EXPECT_EQ(PlayerData::StampTime("12/22/2026 20:07:15"), At("2026-12-22T20:07:15Z"));
    EXPECT_EQ(PlayerData::StampTime("01/01/2000"), At("2000-01-01T00:00:00Z"));
    // Text that does not parse gives the same moment as the default stamp, so callers get a usable
    // time without checking for failure.
    EXPECT_EQ(PlayerData::StampTime("yesterday"), At("2000-01-01T00:00:00Z"));
}

}  // namespace
}  // namespace convoy
