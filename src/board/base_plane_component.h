#pragma once

#include <string>

#include "board/i_idle.h"
#include "board/i_shooter.h"
#include "board/node_component.h"

namespace convoy {

// A vehicle on the board. In the front row it is a weapon; in any other row it mines coins every cycle.
// Its weapon and the idle-earning routine plug in through IShooter and IIdle.
class BasePlaneComponent : public platform::ComponentOf<BasePlaneComponent, NodeComponent>, public IIdle {
  public:
    BasePlaneComponent() = default;
    // A copy shares no weapon with its template and is not registered anywhere.
    BasePlaneComponent(const BasePlaneComponent& other) : ComponentOf(other), IIdle(other) {}

    NodeComponent* Init(const ItemNodeData* item_node_data) override;
    void TouchHit() override;
    platform::Vector3 GetPosition() const override { return NodeComponent::GetPosition(); }
    void SetEnable() override;
    void SetIndex(int xColumn, int yRow) override;
    void SetDisable() override;
    void SetBusy(bool isBusy) override { IsMinerGold = isBusy; }
    void SetStatePause(bool state, bool force_resume_state) override;
    bool IsBusy() const override { return IsMinerGold; }

    void IdleRegister() override;
    void IdleUnRegister() override;
    // The cycle's earnings come with the earnings manager; until then a cycle earns nothing.
    void EarnCoins() override {}
    bool IsStop() const override { return !IsIdleGold; }

    void RefreshIndexActiveWeapon(int row);
    // The weapon it drives; none until weapons are fitted.
    void SetWeapon(IShooter* weapon) { weapon_behaviour = weapon; }

    const std::string& Picture() const { return picture_; }
    bool IsShown() const { return isShown_; }
    bool IsRunning() const { return IsIdlePause; }
    bool IsMiner() const { return IsIdleMinerGold; }

  private:
    IShooter* weapon_behaviour = nullptr;
    bool IsMinerGold = false;
    bool IsIdleGold = false;
    bool IsIdlePause = false;
    bool IsIdleMinerGold = false;
    std::string picture_;
    bool isShown_ = false;
};

}  // namespace convoy
