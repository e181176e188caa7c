#include "economy/player_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "support/player_data_snapshot.h"
#include "support/recording_preference_store.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::PrefMap;
using testing::At;

void SetEveryField() {
    using P = PlayerData;
    P::Coins = 123.456;
    P::CoinUnit = 4;
    P::Coca = 0.75;
    P::CocaUnit = 1;
    P::Diamonds = 250;
    P::Level = 12;
    P::Exp = 340;
    P::LastLevelUnlocked = 17;
    P::LevelRound = 9;
    P::HighLevelRound = 8;  // raised to 9 by its save
    P::TotalTimeSpeedUp = 600;
    P::TotalTimeMoreCash = 300;
    P::TotalTimeMultiRewardCoins = 120;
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
    P::SaveCoins();
    P::SaveCoca();
    P::SaveDiamonds();
    P::SaveLevel();
    P::SaveExp();
    P::SaveUnlockItemLevel();
    P::SaveLevelRound();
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
    P::SaveSateWatchAdsForSpin(true);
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
    PlayerData::Load();
    SetEveryField();
    SaveEveryField();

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

    const testing::FieldTexts saved = testing::CapturePlayerData();
    PlayerData::Load();
    EXPECT_EQ(testing::CapturePlayerData(), saved);
}

struct BalanceCase {
    double fromValue;
    int fromUnit;
    double toValue;
    int toUnit;
    bool written;
    const char* why;
};
const BalanceCase kBalanceCases[] = {
    {5, 2, 5.000007, 2, true, "seven coins on a unit-2 balance must survive a restart"},
    {5, 2, 5.000004, 2, false, "under a millionth of the balance may wait"},
    {5.2, 0, 5.9, 0, true, "a change below one in the mantissa is still kept"},
    {5, 2, 4.99999, 2, true, "spending is written as well as earning"},
    {1000, 1, 999.9995, 1, false, "a tiny payment off a large balance may wait"},
    {0, 0, 0.5, 0, true, "the first coins after zero"},
    {0, 0, 0, 0, false, "nothing changed"},
    {999.5, 1, 999.5, 2, true, "same mantissa, new unit"},
    {1000.001, 1, 1000.001, 0, true, "unit going down"},
};

TEST(PlayerData, BalanceSaveWritesAnyChangeOfAMillionthOrANewUnit) {
    for (const auto& c : kBalanceCases) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        const std::string fromText = FormatDecimal(c.fromValue);
        services.prefs.setString(PlayerData::KeyCoins, fromText);
        services.prefs.setInt(PlayerData::KeyCoinsUnit, c.fromUnit);
        PlayerData::Load();

        PlayerData::Coins = c.toValue;
        PlayerData::CoinUnit = c.toUnit;
        PlayerData::SaveCoins();

        EXPECT_EQ(services.prefs.getString(PlayerData::KeyCoins),
                  c.written ? FormatDecimal(c.toValue) : fromText);
        EXPECT_EQ(services.prefs.getInt(PlayerData::KeyCoinsUnit), c.written ? c.toUnit : c.fromUnit);
    }
}

TEST(PlayerData, SmallBalanceChangesAddUpUntilTheyAreWritten) {
    testing::TestServices services;
    services.prefs.setString(PlayerData::KeyCoca, "5");
    services.prefs.setInt(PlayerData::KeyCocaUnit, 2);
    PlayerData::Load();

    PlayerData::Coca = 5.000004;
    PlayerData::SaveCoca();
    EXPECT_EQ(services.prefs.getString(PlayerData::KeyCoca), "5");
    PlayerData::Coca = 5.000008;
    PlayerData::SaveCoca();
    EXPECT_EQ(services.prefs.getString(PlayerData::KeyCoca), "5.000008");
}

TEST(PlayerData, NewBalanceUnitIsWrittenTogetherWithItsMantissa) {
    testing::RecordingServices services;
    PlayerData::Load();

    PlayerData::Coins = 12.5;
    PlayerData::SaveCoins();
    EXPECT_EQ(services.prefs.events, (std::vector<std::string>{"set PlayerCoins"}));

    services.prefs.events.clear();
    PlayerData::Coins = 1.2;
    PlayerData::CoinUnit = 1;
    PlayerData::SaveCoins();
    EXPECT_EQ(services.prefs.events,
              (std::vector<std::string>{"begin", "set PlayerCoins", "set PlayerCoinsUnit", "commit"}));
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
        PlayerData::LevelRound = c.levelRound;
        PlayerData::SaveHighLevelRound();
        EXPECT_EQ(PlayerData::HighLevelRound, c.highAfter);
        EXPECT_EQ(services.prefs.getInt(PlayerData::KeyHighLevelRound), c.highAfter);
        EXPECT_EQ(services.prefs.values().size(), 1u);
    }
}

TEST(PlayerData, BoardCellsReadEmptyUntilWritten) {
    testing::TestServices services;
    PlayerData::Load();
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), -1);
    PlayerData::SaveItemStatic(14, 2, 3);
    EXPECT_EQ(services.prefs.getInt("ItemStatic-2-3"), 14);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), 14);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(3, 2), -1);
    PlayerData::SaveItemStatic(-1, 2, 3);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), -1);
}

TEST(PlayerData, OpenRateGoesStraightThroughTheStore) {
    testing::TestServices services;
    EXPECT_FALSE(PlayerData::IsOpenRate());
    PlayerData::SetIsOpenRate(true);
    EXPECT_EQ(services.prefs.getInt("RateOpened"), 1);
    EXPECT_TRUE(PlayerData::IsOpenRate());
    services.prefs.setInt("RateOpened", 2);
    EXPECT_FALSE(PlayerData::IsOpenRate());
}

TEST(PlayerData, StampTimeFallsBackToTheDefaultStamp) {
    EXPECT_EQ(PlayerData::StampTime("12/22/2026 20:07:15"), At("2026-12-22T20:07:15Z"));
    EXPECT_EQ(PlayerData::StampTime("01/01/2000"), At("2000-01-01T00:00:00Z"));
    EXPECT_EQ(PlayerData::StampTime("yesterday"), At("2000-01-01T00:00:00Z"));
}

}  // namespace
}  // namespace convoy
