/*
 * Runs real vehicles on the board and checks that a vehicle's row decides whether it earns or
 * fires, and that the income total, the idle routines and the weapons keep up as vehicles are
 * dragged, merged and deleted. The fixture creates the managers first, a test then saves cells,
 * and Start turns those cells into vehicles. After that the tests act through touches and let
 * frames pass, reading the results from the wallet, the singletons and the weapons. Balances and
 * counters are compared with a value taken just before the stretch being tested.
 */
#include "board/base_plane_component.h"

#include <gtest/gtest.h>

#include "board/board_test_scene.h"
#include "combat/game_idle_action.h"
#include "combat/weapon_behaviour.h"
#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "economy/earning_manager.h"
#include "economy/helper.h"
#include "game/combat_scene.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using platform::TouchPhase;
using testing::BoardScene;

// The game scene's board with the earnings manager, the idle-earning routines and the bullet tick, so
// the vehicles run for real. Save cells before Start.
class ArmedBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        // These multipliers are static and outlive a test, so a value left over from an earlier
        // one would scale the payouts here.
        Contains::MultiRewardFromCoins = 0.0F;
        Contains::MultiRewardFromLuckyWheel = 0.0F;
        platform::Engine& engine = scene.engine();
        engine.createObject("ActionEventDispatcher").addComponent<ActionEventDispatcher>();
        engine.createObject("EarningManager").addComponent<EarningManager>();
        AddCombat(engine);
    }
    void TearDown() override { Contains::MultiRewardFromCoins = 0.0F; }

    GameManager& Start() {
        // Start runs a single frame; settling adds 60 more, so a test begins with the first
        // animations over and the vehicles already about a second into their work.
        GameManager& board = scene.Start();
        scene.Settle();
        return board;
    }
    BasePlaneComponent& VehicleAt(int x, int y) {
        auto* vehicle = dynamic_cast<BasePlaneComponent*>(scene.board().GetNodeInGrid(x, y));
        EXPECT_NE(vehicle, nullptr) << "no vehicle in " << x << "," << y;
        return *vehicle;
    }
    // Counts the volleys of the vehicle's weapon from now on, keeping what each volley did before.
    int& CountVolleys(BasePlaneComponent& vehicle) {
        WeaponBehaviour& weapon = *vehicle.Weapon();
        // The capture copies the old handler before the assignment replaces it, so the wrapper
        // calls that copy and not itself. The count lives in the fixture, so the returned
        // reference stays valid for the whole test.
        weapon.OnShooter = [this, tap = weapon.OnShooter] {
            ++volleys;
            if (tap) tap();
        };
        return volleys;
    }
    // The added half rounds to the nearest frame: 6 seconds at 1/60 is 360 frames, where plain
    // truncation could give 359 if the quotient came out just below.
    void RunSeconds(double seconds) { scene.Frames(static_cast<int>(seconds / BoardScene::Frame + 0.5)); }
    GameIdleAction& idle() { return *GameIdleAction::Instance(); }
    EarningManager& earnings() { return *EarningManager::Instance(); }
    static const ItemNodeData& Record(int level) {
        return *GameData::Instance()->ItemDataGroup.GetDataItemWithLevel(level);
    }

    BoardScene scene;
    int volleys = 0;
};

TEST_F(ArmedBoard, EveryVehicleCarriesTheWeaponOfItsLevelAimedAtEnemies) {
    scene.SaveCell(0, 0, 7);
    Start();
    const WeaponBehaviour* weapon = VehicleAt(0, 0).Weapon();
    ASSERT_NE(weapon, nullptr);
    const auto& want = GameData::Instance()->WeaponData.GetWeapon(7);
    EXPECT_EQ(weapon->WeaponProperty.Level, 7);
    EXPECT_FLOAT_EQ(weapon->WeaponProperty.FireRate, want.FireRate);
    EXPECT_EQ(weapon->enemy_Tag, "Enemy");
    EXPECT_TRUE(weapon->IsActiveShooter);
    EXPECT_TRUE(static_cast<bool>(weapon->OnShooter)) << "a volley plays the tap effect";
}

TEST_F(ArmedBoard, TheRowDecidesBetweenMiningAndFiring) {
    scene.SaveCell(0, 1, 1);
    Start();
    BasePlaneComponent& vehicle = VehicleAt(0, 1);
    // The wrapper sits on this one weapon, so the later counts hold only because a drag moves the
    // same vehicle instead of building a new one.
    int& fired = CountVolleys(vehicle);

    const double start = Wallet::Coins().value;
    RunSeconds(6.0);
    EXPECT_GT(Wallet::Coins().value, start) << "a miner behind the front row pays every cycle";
    EXPECT_EQ(fired, 0);
    EXPECT_DOUBLE_EQ(earnings().ProfitPerSec(), Record(1).ProfitPerSec) << "and counts in the income";

    scene.DragCell(0, 1, 0, 0);
    scene.Settle();
    // Read after the drop has settled, so a cycle paid before or during the move is not held
    // against the front row.
    const double asGun = Wallet::Coins().value;
    RunSeconds(6.0);
    EXPECT_EQ(Wallet::Coins().value, asGun) << "in the front row its cycles pay nothing";
    EXPECT_GE(fired, 4) << "and its weapon fires";
    EXPECT_EQ(earnings().ProfitPerSec(), 0.0) << "so the income line leaves it out";
    EXPECT_EQ(earnings().CountInMining(1), 0);

    scene.DragCell(0, 0, 0, 1);
    scene.Settle();
    // Both baselines are taken again after the move back, leaving out volleys fired while the
    // vehicle was still in front.
    const int firedBefore = fired;
    const double asMiner = Wallet::Coins().value;
    RunSeconds(6.0);
    EXPECT_EQ(fired, firedBefore) << "moved back, its weapon pauses";
    EXPECT_GT(Wallet::Coins().value, asMiner) << "and it mines again";
    EXPECT_EQ(earnings().CountInMining(1), 1);
    EXPECT_EQ(idle().Count(), 1) << "one routine all along";
}

TEST_F(ArmedBoard, AMinerUnderTheFingerFiresUntilItIsLetGo) {
    scene.SaveCell(1, 1, 3);
    Start();
    const WeaponBehaviour& weapon = *VehicleAt(1, 1).Weapon();
    // Row 1 lies behind the front row, so the weapon starts paused; without this check the final
    // paused state would not show that the touch changed anything.
    ASSERT_TRUE(weapon.IsPauseShooter);

    scene.Touch(TouchPhase::Down, scene.Centre(1, 1));
    EXPECT_FALSE(weapon.IsPauseShooter);
    scene.Touch(TouchPhase::Up, scene.Centre(1, 1));
    EXPECT_TRUE(weapon.IsPauseShooter);
}

TEST_F(ArmedBoard, BetweenWavesEveryGunRestsAndOnlyTheFrontRowResumes) {
    scene.SaveCell(0, 0, 2);
    scene.SaveCell(0, 1, 2);
    GameManager& board = Start();
    const WeaponBehaviour& front = *VehicleAt(0, 0).Weapon();
    const WeaponBehaviour& back = *VehicleAt(0, 1).Weapon();

    board.RefreshStateShooter(false);
    EXPECT_TRUE(front.IsPauseShooter);
    EXPECT_TRUE(back.IsPauseShooter);
    // Passing true does not simply wake every gun: the row rule applies again, so (0,0) fires
    // while (0,1) stays paused.
    board.RefreshStateShooter(true);
    EXPECT_FALSE(front.IsPauseShooter);
    EXPECT_TRUE(back.IsPauseShooter);
}

TEST_F(ArmedBoard, ACyclePaysItsProfitWithTheBoosts) {
    Contains::MultiRewardFromCoins = 2.0F;
    scene.SaveCell(0, 1, 1);
    Start();
    const ItemNodeData& record = Record(1);
    // The boost is added to the normal pay, so a multiplier of 2.0 gives 1 + 2 = 3 times the
    // profit of a cycle.
    const double cycle = record.ProfitPerSec * record.PerCircleTime * 3.0;  // more cash: three times

    const double start = Wallet::Coins().value;
    // Stepping one frame at a time and stopping at the first change measures a single payment. The
    // limit of 300 frames, five seconds, ends the loop if nothing is ever paid.
    for (int frame = 0; frame < 300 && Wallet::Coins().value == start; ++frame) scene.Frames(1);
    EXPECT_DOUBLE_EQ(Wallet::Coins().value - start, cycle);
}

TEST_F(ArmedBoard, MergingTakesOutBothVehiclesOnceAndPutsInTheNewOne) {
    // A third vehicle of the level shows a vehicle taken out twice: it would lose its entry too. Only the
    // miners behind the front row count in the income.
    scene.prefs().setInt("PlayerLevel", 5);
    scene.SaveCell(0, 1, 5);
    scene.SaveCell(1, 1, 5);
    // Counted row by row from zero this is cell 2 + 1 * 4 = 6, one past the six cells open at
    // level 1, which is why the player's level is raised first.
    scene.SaveCell(2, 1, 5);
    scene.SaveCell(3, 0, 5);
    Start();
    ASSERT_EQ(idle().Count(), 4);
    ASSERT_EQ(earnings().CountInMining(5), 3);

    scene.DragCell(0, 1, 1, 1);
    scene.Settle();

    // Four routines lose two and gain one. Of the three level 5 miners one is left; removing a
    // merged vehicle twice would bring that count to zero.
    EXPECT_EQ(idle().Count(), 3);
    EXPECT_EQ(earnings().CountInMining(5), 1);
    EXPECT_EQ(earnings().CountInMining(6), 1);
    // What should remain is one miner of level 5 and one of level 6. An amount is a value with a
    // unit, so the two are added through the helper and not as bare numbers.
    Amount want{Record(5).ProfitPerSec, Record(5).ProfitPerSecUnit};
    Helper::AddValue(want.value, want.unit, Record(6).ProfitPerSec, Record(6).ProfitPerSecUnit);
    // The tolerance is relative because the running total has been through additions and removals,
    // which may round differently from a fresh sum.
    EXPECT_NEAR(earnings().ProfitPerSec(), want.value, want.value * 1e-6);
    EXPECT_EQ(earnings().ProfitUnit(), want.unit);
    EXPECT_EQ(VehicleAt(1, 1).Weapon()->WeaponProperty.Level, 6) << "the new vehicle carries its own gun";
}

TEST_F(ArmedBoard, TheIncomeComesBackToNothingOnceEveryVehicleHasLeft) {
    scene.prefs().setInt("TutorialId-1", 1);
    scene.SaveCell(0, 0, 3);
    scene.SaveCell(1, 0, 3);
    scene.SaveCell(0, 1, 7);
    scene.SaveCell(1, 1, 12);
    GameManager& board = Start();
    ASSERT_GT(earnings().ProfitPerSec(), 0.0);

    // Upgrades bought while a vehicle earns reach its weapon, and never leave a crumb of income behind.
    PlayerData::SaveItemUpgradeProfitCoefficient(7, 3);
    // The event carries only the level, so the new coefficient has to be saved before it is
    // posted.
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUpgradeItems, 7);
    EXPECT_EQ(VehicleAt(0, 1).Weapon()->weapon_level_updated, 3);

    // Merging the two level 3 vehicles leaves one in (1,0); together with the two miners that
    // makes the three cells emptied below.
    scene.DragCell(0, 0, 1, 0);
    scene.Settle();
    for (const CellIndex cell : {CellIndex{1, 0}, CellIndex{0, 1}, CellIndex{1, 1}}) {
        scene.Drag(cell.x, cell.y, board.DeleteHousePosition());
        scene.Settle();
    }

    ASSERT_EQ(board.FreeCount(), board.MaxNodeActive());
    // Compared without a tolerance on purpose: any rounding remainder from adding and subtracting
    // incomes would fail here, and the unit has to fall back to 0 as well.
    EXPECT_EQ(earnings().ProfitPerSec(), 0.0);
    EXPECT_EQ(earnings().ProfitUnit(), 0);
    EXPECT_EQ(idle().Count(), 0);
}

}  // namespace
}  // namespace convoy
