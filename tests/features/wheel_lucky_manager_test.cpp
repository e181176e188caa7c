/*
 * Plays the lucky wheel through its buttons, from paying for a spin to taking the prize, with fake
 * ads and a clock that the tests move. A spin is paid with diamonds or a watched video; its prize
 * is stored as pending at once, the wheel turns, and the reward button pays out and clears the
 * pending prize. Spins return with time, which is checked by moving the clock and refreshing.
 * Tests that need a known prize build a wheel where one kind holds the whole weight.
 */
#include "features/wheel_lucky_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/contains.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/more_cash_manager.h"
#include "features/prize_payment.h"
#include "features/speed_up_manager.h"
#include "features/wheel_panel.h"
#include "support/reward_panel_test.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using Sector = WheelLuckyData::WheelLuckyProperty;

// Long enough for the wheel to turn its rounds and the prize display to appear.
constexpr double kSpinAndShow = 6.0;

// Five sectors of equal weight, 72 degrees each. Their order matters: Diamonds at index 1 is what
// the stopping angle is checked against.
WheelLuckyData ShippedLikeWheel() {
    return WheelLuckyData({{RewardId::X5RewardCoins, 60, 20, "reward_x5_coins"},
                           {RewardId::Diamonds, 5, 20, "reward_diamonds"},
                           {RewardId::SpeedUp, 150, 20, "reward_speed_up"},
                           {RewardId::Box, 2, 20, "reward_box"},
                           {RewardId::Cash, 300, 20, "reward_cash"}});
}

// A wheel whose every draw lands on one kind: the others weigh nothing.
WheelLuckyData Only(RewardId kind) {
    // The full set of sectors stays on the wheel, so the chosen kind keeps its index and its
    // angle; a weight of 1 is enough when the rest add up to 0.
    std::vector<Sector> sectors = ShippedLikeWheel().Sectors();
    for (Sector& sector : sectors) sector.Percent = sector.Id == kind ? 1 : 0;
    return WheelLuckyData(std::move(sectors));
}

class WheelLuckyTest : public testing::RewardPanelTest {
  protected:
    // Creates the two boost managers before the wheel whose prizes they carry out, then runs the
    // scene briefly before the wheel is opened, so that the new objects get their first frames.
    void Build(WheelLuckyData data) {
        platform::Engine& engine = scene.world.engine;
        ads = &testing::InstallFakeAds(engine);
        speedUp = &engine.createObject("SpeedUpManager")
                       .addComponent<SpeedUpManager>(platform::ObjectRef<UIBoostPanel>{},
                                                     platform::ObjectRef<UIBoostHub>{});
        moreCash = &engine.createObject("MoreCashManager")
                        .addComponent<MoreCashManager>(platform::ObjectRef<UIBoostPanel>{},
                                                       platform::ObjectRef<UIBoostHub>{});
        wheel = &BuildWheelPanel(engine.createObject("WheelLuckyManager"), std::move(data));
        view = engine.findObjectOfType<UIWheelLucky>();
        scene.Run(0.05);
        wheel->EnableWheelLuckyManager();
    }

    void Away(double seconds) {
        scene.services.clock.addUtcSeconds(seconds);
        wheel->RefreshTime();
    }

    // A failed ASSERT here returns from this helper only; the calling test goes on to its own
    // checks.
    void SpinWithDiamondsAndTake() {
        ASSERT_TRUE(Press("wheel.spin"));
        scene.Run(kSpinAndShow);
        ASSERT_TRUE(wheel->IsReadyToGetReward());
        ASSERT_TRUE(Press("wheel.reward"));
    }

    SpeedUpManager* speedUp = nullptr;
    MoreCashManager* moreCash = nullptr;
    WheelLuckyManager* wheel = nullptr;
    UIWheelLucky* view = nullptr;
};

TEST_F(WheelLuckyTest, SpinsComeBackOneEveryTenMinutesUpToThree) {
    Build(ShippedLikeWheel());
    struct Case {
        int spins;
        double away;
        int spinsAfter;
        int nextIn;
        const char* why;
    };
    // With a period of 600 seconds, 1250 away gives 2 spins and a fresh countdown of 600, not 550.
    // 5000 would be 8 periods but stops at 3, and with the spins full there is nothing to wait
    // for, so 0. From 2 spins, 599 leaves 1 second and 600 brings the third.
    const Case cases[] = {
        {0, 1250.0, 2, 600, "two periods back; the 50 seconds past them are dropped"},
        {0, 5000.0, 3, 0, "time away counts at most three periods"},
        {2, 599.0, 2, 1, "a second short of the next spin"},
        {2, 600.0, 3, 0, "the third spin back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerData::_LastNumberTurnSpin = c.spins;
        PlayerData::SaveNumberTurnSpin();
        // Stamping the present moment makes each case count its own time away, though the clock
        // has moved on in the cases before it.
        PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
        Away(c.away);
        EXPECT_EQ(wheel->Spins(), c.spinsAfter);
        EXPECT_EQ(scene.StoredInt(PlayerData::KeyNumberTurnSpin), c.spinsAfter);
        EXPECT_EQ(wheel->NextSpinIn(), c.nextIn);
    }
}

TEST_F(WheelLuckyTest, ADiamondSpinTakesASpinAndStoresThePrizeBeforeTheWheelStops) {
    Build(Only(RewardId::Diamonds));
    testing::HoldDiamonds(3);
    EXPECT_EQ(scene.app->OpenDialog(), wheel);
    ASSERT_TRUE(Press("wheel.spin"));
    EXPECT_EQ(Wallet::Diamonds(), 1);
    EXPECT_EQ(wheel->Spins(), 2);
    EXPECT_EQ(wheel->NextSpinIn(), 600) << "the countdown starts with the first spin used";
    // The prize is on record while the wheel still turns, so it doesn't depend on the animation
    // reaching its end.
    EXPECT_EQ(scene.StoredInt(WheelLuckyManager::PendingPrizeKey), static_cast<int>(RewardId::Diamonds));
    EXPECT_TRUE(view->IsTurning());
    EXPECT_FALSE(Press("wheel.spin")) << "no second spin while the wheel turns";
    EXPECT_EQ(Wallet::Diamonds(), 1);

    wheel->DisableWheelLuckyManager();
    EXPECT_TRUE(wheel->IsOpen()) << "closing waits for the prize";
    scene.Run(kSpinAndShow);
    EXPECT_FALSE(view->IsTurning());
    // The prize's sector (index 1 of 5, 72 degrees each) stops under the pointer at the top.
    EXPECT_FLOAT_EQ(view->Angle(), 36.0f + 72.0f + WheelLuckyManager::MaxRoundRotation * 360.0f);
    // The angle is half a sector, 36, plus one whole sector, 72: 108 degrees beyond the full
    // rounds. An x near 0 would also fit a seat at the bottom, so the sign of y settles that it is
    // at the top.
    const platform::UiRect* seat = view->Parts().slots[1].seat.get();
    EXPECT_NEAR(seat->anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_GT(seat->anchoredPosition.y, 0.0f);

    ASSERT_TRUE(Press("wheel.reward"));
    EXPECT_EQ(Wallet::Diamonds(), 6);
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), 6);
    EXPECT_FALSE(wheel->Pending());
    EXPECT_FALSE(wheel->IsBusy());
    wheel->DisableWheelLuckyManager();
    EXPECT_FALSE(wheel->IsOpen());
}

TEST_F(WheelLuckyTest, NoSpinWithoutTheDiamondsOrWithoutASpinLeft) {
    Build(ShippedLikeWheel());
    testing::HoldDiamonds(1);
    Press("wheel.spin");
    EXPECT_EQ(wheel->Spins(), 3);
    EXPECT_FALSE(wheel->IsBusy());
    EXPECT_EQ(Wallet::Diamonds(), 1);
    EXPECT_EQ(scene.messages.shown.size(), 1u) << "the not-enough-diamonds notice";

    testing::HoldDiamonds(10);
    PlayerData::_LastNumberTurnSpin = 0;
    // Without a fresh stamp, time already past could hand a spin back before the press. The
    // diamonds are plentiful, so the missing spin is what refuses it.
    PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
    Press("wheel.spin");
    EXPECT_EQ(Wallet::Diamonds(), 10);
    EXPECT_FALSE(wheel->IsBusy());
}

TEST_F(WheelLuckyTest, AWatchedVideoPaysForOneSpinOnly) {
    Build(ShippedLikeWheel());
    ads->rewardedLoaded = true;
    Press("wheel.video");
    scene.Run(0.05);
    ASSERT_EQ(ads->pendingVideos.size(), 1u);
    ads->Answer(true);
    EXPECT_FALSE(wheel->IsBusy()) << "the video buys the spin; the next press spins";
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyWatchForSpin), 1);
    Press("wheel.video");
    EXPECT_TRUE(wheel->IsBusy());
    EXPECT_TRUE(ads->pendingVideos.empty());
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyWatchForSpin), 0) << "used up with the spin it paid for";
}

struct PrizeCase {
    RewardId kind;
    const char* name;
};

class WheelPrizeTest : public WheelLuckyTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(WheelPrizeTest, EveryPrizeKindIsPaidAndEndsTheSpin) {
    Build(Only(GetParam().kind));
    testing::HoldDiamonds(10);
    testing::HoldCoins({0.0, 0});
    // The spin costs 2 of the 10 diamonds, so 8 are left before the prize is added.
    SpinWithDiamondsAndTake();
    EXPECT_FALSE(wheel->IsBusy());
    EXPECT_FALSE(wheel->Pending());
    // A pending kind is stored as its enum number; -1 marks that none is pending.
    EXPECT_EQ(scene.StoredInt(WheelLuckyManager::PendingPrizeKey), -1);
    switch (GetParam().kind) {
        case RewardId::X5RewardCoins:
            // The boost itself runs, not only its record: the earnings grow and the timer counts.
            EXPECT_EQ(moreCash->RewardCoinsSecondsLeft(), 60);
            EXPECT_GT(Contains::MultiRewardFromLuckyWheel, 0.0f);
            break;
        case RewardId::Diamonds:
            EXPECT_EQ(Wallet::Diamonds(), 8 + 5);
            break;
        case RewardId::SpeedUp:
            EXPECT_EQ(speedUp->SecondsLeft(), 150);
            break;
        case RewardId::Box:
            EXPECT_EQ(PendingBoxes::Owed(), 2) << "no board to take them: owed, not lost";
            break;
        case RewardId::Cash:
            EXPECT_NEAR(Coins(), 300.0, 1e-9) << "300 seconds at the least rate of a coin a second";
            break;
    }
    EXPECT_EQ(Wallet::Diamonds(), GetParam().kind == RewardId::Diamonds ? 13 : 8);
}

// The generator gives the tests readable names; GoogleTest wants them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllKinds, WheelPrizeTest,
                         ::testing::Values(PrizeCase{RewardId::X5RewardCoins, "RewardCoins"},
                                           PrizeCase{RewardId::Diamonds, "Diamonds"},
                                           PrizeCase{RewardId::SpeedUp, "SpeedUp"},
                                           PrizeCase{RewardId::Box, "Box"},
                                           PrizeCase{RewardId::Cash, "Cash"}),
                         [](const ::testing::TestParamInfo<PrizeCase>& test) { return test.param.name; });

}  // namespace
}  // namespace convoy
