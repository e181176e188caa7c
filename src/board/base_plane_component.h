#pragma once

#include <string>

#include "board/node_component.h"
#include "combat/i_idle.h"

namespace convoy {

class WeaponBehaviour;

// A vehicle on the board. In the front row it is a weapon; in any other row it mines coins every cycle.
// Every enabled vehicle, gun or miner, runs an idle-earning routine; only the miners count in the profit
// per second, since a gun's cycle pays nothing.
class BasePlaneComponent : public platform::ComponentOf<BasePlaneComponent, NodeComponent>, public IIdle {
  public:
    BasePlaneComponent() = default;
    // A copy finds the weapon of its own tree when it wakes and is not registered anywhere.
    BasePlaneComponent(const BasePlaneComponent& other) : ComponentOf(other), IIdle(other) {}

    NodeComponent* Init(const ItemNodeData* item_node_data) override;
    void TouchHit() override;
    platform::Vector3 GetPosition() const override { return NodeComponent::GetPosition(); }
    void SetEnable() override;
    void SetIndex(int xColumn, int yRow) override;
    void SetDisable() override;
    void SetBusy(bool isBusy) override { isMinerGold_ = isBusy; }
    void SetStatePause(bool state, bool force_resume_state) override;
    // Also hands the upgrade count to the weapon, whose bullets hit harder with it.
    void RefreshLevel() override;
    bool IsBusy() const override { return isMinerGold_; }

    void IdleRegister() override;
    void IdleUnRegister() override;
    // One mining cycle's coins with the boosts, shown rising over the vehicle. Guns earn nothing here.
    void EarnCoins() override;
    bool IsStop() const override { return !isIdleGold_; }

    void RefreshIndexActiveWeapon(int row);

    // None for a vehicle built without a gun.
    WeaponBehaviour* Weapon() const { return weaponBehaviour_; }
    const std::string& Picture() const { return picture_; }
    bool IsShown() const { return isShown_; }
    bool IsRunning() const { return isIdlePause_; }
    bool IsMiner() const { return isIdleMinerGold_; }
    bool IsIdleRegistered() const { return isIdleGold_; }

  protected:
    void awake() override;
    // Put away or torn down without being taken off the board first: nothing may keep earning for it.
    void onDisable() override { IdleUnRegister(); }

  private:
    void PlayTapEffect();
    // Counts the vehicle in the profit per second exactly while it is enabled and mining.
    void RefreshMining();

    WeaponBehaviour* weaponBehaviour_ = nullptr;
    bool isMinerGold_ = false;
    bool isIdleGold_ = false;
    bool isIdlePause_ = false;
    bool isIdleMinerGold_ = false;
    std::string picture_;
    bool isShown_ = false;
    const ItemNodeData* countedInProfit_ = nullptr;  // the record registered with the earnings, if any
};

}  // namespace convoy
