#pragma once

#include "board/box_enums.h"
#include "board/node_component.h"

namespace convoy {

// A closed box on the board, holding a vehicle of its record's level. It drops into its cell and opens
// when tapped once it has landed. Boxes are always busy: they cannot be dragged.
class BoxBehaviour : public platform::ComponentOf<BoxBehaviour, NodeComponent> {
  public:
    // How far above its cell a box starts its drop.
    static constexpr float DropHeight = 3.0f;

    explicit BoxBehaviour(BoxData boxData = ShippedBoxData()) : boxData_(std::move(boxData)) {}
    BoxBehaviour(const BoxBehaviour& other) : ComponentOf(other), boxData_(other.boxData_) {}

    void TouchBusy() override { UnBox(); }
    // Drops in from above the position.
    void SetPosition(platform::Vector3 position) override;
    PoolEnums::PoolId GetPoolId() const override { return poolId_; }

    void SetIcon(BoxEnums::BoxId id);
    // Opens into its vehicle, in its own cell; nothing while it is still dropping.
    void UnBox();

    bool IsLanded() const { return isReady_; }
    const std::string& Picture() const { return picture_; }

  private:
    PoolEnums::PoolId poolId_ = PoolEnums::PoolId::BaseItemBox;
    bool isReady_ = false;
    BoxData boxData_;
    std::string picture_;
};

}  // namespace convoy
