/*
 * Plays the bonus balloon in a built scene, from the wait for its return, through a tap, to the
 * payment or the dialog with its video. Build puts the manager, its view and the fake ads into the
 * fixture's engine, and Play then moves the clock and the engine together. The last taking time
 * lives in PlayerData and the preferences, so a test that needs an earlier taking stores it before
 * Build. FreeCash pays at the tap, while X5Cash and FreeDiamonds open a dialog first.
 */
#include "features/bonus_manager.h"

#include <gtest/gtest.h>

#include "core/action_manager_extension.h"
#include "economy/earning_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/bonus_panel.h"
#include "features/prize_payment.h"
#include "support/reward_panel_test.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

// The second row has weight 0 against 1 for the first, so the draw gives the wanted kind and a
// test can name its prize in advance.
BonusData Only(BonusId kind, int quantity) {
    return BonusData({{kind, quantity, "reward_cash", 1}, {BonusId::FreeDiamonds, 3, "reward_diamonds", 0}});
}

class BonusManagerTest : public testing::RewardPanelTest {
  protected:
    void Build(BonusData data) {
        platform::Engine& engine = scene.world.engine;
        ads = &testing::InstallFakeAds(engine);
        bonus = &BuildBonusBalloon(engine.createObject("BonusManager"), std::move(data));
        // The view can be looked up only once the balloon has been built. Both balances are then
        // set to zero, so later checks can read a payment as the whole balance.
        view = engine.findObjectOfType<UIBonusBalloon>();
        testing::HoldCoins({0.0, 0});
        testing::HoldDiamonds(0);
    }

    void TakenSecondsAgo(double seconds) {
        // The stamp must be taken before the clock moves; the other way round, no time would seem
        // to have passed since the taking.
        PlayerData::_LastTimeAppearBonusCurrency = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeAppearBonusCurrency();
        scene.services.clock.addUtcSeconds(seconds);
    }

    // Game time and the wall clock together, as in a running game.
    void Play(double seconds) {
        // Small steps let the crossing, the countdown and the dialog run frame by frame as they
        // would on screen; one long step would skip what happens in between.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            scene.services.clock.advance(1.0 / 60.0);
            scene.world.engine.step(1.0 / 60.0);
        }
    }

    BonusManager* bonus = nullptr;
    UIBonusBalloon* view = nullptr;
};

TEST_F(BonusManagerTest, TheBalloonComesOutThirtySecondsAfterTheLastWasTaken) {
    TakenSecondsAgo(10.0);
    Build(Only(BonusId::FreeCash, 60));
    // 10 seconds away plus 19.5 played make 29.5 of the 30. The half second left is rounded up, so
    // NextIn gives 1, and one more second carries the wait past its end.
    Play(19.5);
    EXPECT_FALSE(bonus->IsVisible());
    EXPECT_EQ(bonus->NextIn(), 1);
    Play(1.0);
    EXPECT_TRUE(bonus->IsVisible());
    EXPECT_TRUE(view->IsOut());
    EXPECT_EQ(bonus->Prize(), BonusId::FreeCash);
}

TEST_F(BonusManagerTest, ACashPrizeIsTheIncomeOfItsSecondsAndSendsTheBalloonAway) {
    Build(Only(BonusId::FreeCash, 60));
    Play(0.5);
    ASSERT_TRUE(bonus->IsVisible());
    ASSERT_TRUE(Press("bonus.take"));
    EXPECT_NEAR(Coins(), 60.0, 1e-9) << "no vehicle earning: a coin a second";
    // Taking the prize writes the stamp to the preferences as well as to memory, so the 30 seconds
    // start again from this tap and would survive a restart.
    EXPECT_EQ(scene.services.prefs.getString(PlayerData::KeyAppearCurrency, ""),
              PlayerData::_LastTimeAppearBonusCurrency);
    EXPECT_FALSE(bonus->IsVisible());
    EXPECT_EQ(bonus->NextIn(), 30);
    Play(30.5);
    EXPECT_TRUE(bonus->IsVisible());
}

TEST_F(BonusManagerTest, CashForSecondsFollowsTheEarningRate) {
    Build(Only(BonusId::FreeCash, 60));
    auto& earning = scene.world.engine.createObject("EarningManager").addComponent<EarningManager>();
    ItemNodeData vehicle;
    vehicle.Level = 1;
    vehicle.ProfitPerSec = 50.0f;
    earning.RegisterData(vehicle);
    // One vehicle earning 50 a second for 60 seconds gives 3000, in place of the 60 paid when
    // nothing earns.
    const Amount prize = CashForSeconds(60);
    EXPECT_NEAR(Expanded(prize).value, 3000.0, 1e-9);
}

TEST_F(BonusManagerTest, TheDialogHoldsThePrizeItOffersUntilTheVideoPays) {
    // Either prize, evenly: a new draw would soon show.
    Build(BonusData(
        {{BonusId::FreeDiamonds, 4, "reward_diamonds", 1}, {BonusId::X5Cash, 60, "reward_cash", 1}}));
    ads->rewardedLoaded = true;
    Play(0.5);
    ASSERT_TRUE(Press("bonus.take"));
    EXPECT_TRUE(bonus->IsDialogOpen());
    EXPECT_EQ(scene.app->OpenDialog(), bonus);
    const BonusId offered = bonus->Prize();
    Play(20.0);  // more than two crossings, each ending in a new draw were the dialog not open
    EXPECT_EQ(bonus->Prize(), offered) << "no new draw under the player's finger";
    EXPECT_FALSE(bonus->InteractBalloon()) << "a second tap while the dialog is open is refused";
    // With two even prizes, a new draw at each return would repeat the offered one 20 times
    // running only about once in a million.
    for (int i = 0; i < 20; ++i) {
        bonus->onApplicationPause(true);
        bonus->onApplicationPause(false);
        Play(0.5);
        ASSERT_TRUE(bonus->IsVisible());
        ASSERT_EQ(bonus->Prize(), offered) << "back from the background the balloon brings the same prize";
    }

    Press("bonus.video");
    // The request needs a few frames to reach the fake ads before it can be answered.
    Play(0.05);
    ads->Answer(false);
    EXPECT_TRUE(bonus->IsDialogOpen()) << "a skipped video pays nothing and keeps the dialog";
    EXPECT_EQ(Wallet::Diamonds(), 0);
    EXPECT_NEAR(Coins(), 0.0, 1e-9);
    Press("bonus.video");
    Play(0.05);
    ads->Answer(true);
    // The draw decides which prize is on offer, so the expected balances follow from it: 4
    // diamonds and no coins, or 60 coins and no diamonds.
    const bool diamonds = offered == BonusId::FreeDiamonds;
    EXPECT_EQ(Wallet::Diamonds(), diamonds ? 4 : 0);
    EXPECT_NEAR(Coins(), diamonds ? 0.0 : 60.0, 1e-9);
    EXPECT_FALSE(bonus->IsDialogOpen());
    EXPECT_EQ(scene.app->OpenDialog(), nullptr);
    EXPECT_FALSE(bonus->IsVisible());
}

TEST_F(BonusManagerTest, TheBalloonIgnoresTapsWhileTheScreenBelongsToSomethingElse) {
    Build(Only(BonusId::FreeCash, 60));
    Play(0.5);
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractUI, false);
    EXPECT_FALSE(bonus->InteractBalloon()) << "the interface is locked";
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractUI, true);
    // The manager is registered without its own dialog being opened: it is enough that the place
    // for an open dialog is taken.
    scene.app->SetDialog(bonus);
    EXPECT_FALSE(bonus->InteractBalloon()) << "another dialog is open";
    scene.app->UnSetDialog(bonus);
    EXPECT_TRUE(bonus->InteractBalloon());
    EXPECT_NEAR(Coins(), 60.0, 1e-9);
    EXPECT_FALSE(bonus->InteractBalloon()) << "gone until it comes back";
}

TEST_F(BonusManagerTest, TheClosedDialogLeavesTheBalloonOut) {
    Build(Only(BonusId::X5Cash, 60));
    Play(0.5);
    Press("bonus.take");
    // Closing pays nothing and does not count as taking, so no new wait begins and the balloon
    // stays out.
    ASSERT_TRUE(Press("bonus.close"));
    EXPECT_FALSE(bonus->IsDialogOpen());
    EXPECT_TRUE(bonus->IsVisible());
    EXPECT_NEAR(Coins(), 0.0, 1e-9);
}

}  // namespace
}  // namespace convoy
