#pragma once

#include "board/board_grid.h"
#include "board/node_component.h"
#include "platform/object_ref.h"
#include "platform/scene_object.h"

namespace convoy {

// How the board's nodes look: a node's picture and size in its cell, and the one node under the finger
// drawn over everything else. Sizes follow the board's scale, read from the grid at every call.
class NodeLooks {
  public:
    // How much of its cell a vehicle or a box fills.
    static constexpr float VehicleShare = 0.92f;
    static constexpr float BoxShare = 0.8f;
    // The merge sunshine spreads past its cell.
    static constexpr float SunshineShare = 1.6f;

    explicit NodeLooks(const BoardGrid& grid) : grid_(grid) {}

    // The node's picture for what it is (box or vehicle), sized to its cell.
    void Dress(NodeComponent& node);
    void Size(NodeComponent& node) const;
    // Lifts the node over the board (none: puts the lifted one back among the others).
    void Lift(NodeComponent* node);
    void SizeSunshine(platform::SceneObject& sunshine) const;

  private:
    float CellSpan() const;

    const BoardGrid& grid_;
    platform::ObjectRef<NodeComponent> lifted_;
};

}  // namespace convoy
