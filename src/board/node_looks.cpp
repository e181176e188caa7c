/*
 * Gives nodes their picture, size and drawing order. Dress picks the picture by the node's actual
 * type and then sizes it, while Lift raises the sorting orders of one node and lowers them again
 * once another node, or none, takes its place. At most one node is lifted at a time.
 */
#include "board/node_looks.h"

#include <algorithm>

#include "board/base_plane_component.h"
#include "board/board_grid.h"
#include "board/box_behaviour.h"
#include "core/draw_order.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {
namespace {

// Shifts the orders instead of setting them, so the sprites of one object keep their order among
// themselves. Each shift up has to be matched by one equal shift down.
void ShiftSortingOrders(platform::SceneObject& object, int by) {
    for (auto* sprite : object.getComponentsInChildren<platform::SpriteRenderer>(true))
        sprite->sortingOrder += by;
}

}  // namespace

float NodeLooks::CellSpan() const {
    const BoardLayout layout = grid_.Layout();
    // The shorter side keeps a square sprite inside the cell: 2.0 by 1.5 gives 1.5, and a vehicle
    // is then 1.38 wide and high.
    return std::min(layout.width, layout.height);
}

void NodeLooks::Dress(NodeComponent& node) {
    // A vehicle that left the board while lifted comes back among the others.
    if (lifted_.get() == &node) Lift(nullptr);
    auto* sprite = node.getComponent<platform::SpriteRenderer>();
    if (sprite == nullptr) return;
    if (const auto* box = dynamic_cast<const BoxBehaviour*>(&node)) {
        sprite->picture = box->Picture();
    } else if (const auto* vehicle = dynamic_cast<const BasePlaneComponent*>(&node)) {
        sprite->picture = vehicle->Picture();
    }
    Size(node);
}

void NodeLooks::Size(NodeComponent& node) const {
    auto* sprite = node.getComponent<platform::SpriteRenderer>();
    if (sprite == nullptr) return;
    // Whatever is not a box takes the vehicle's share.
    const float share = dynamic_cast<const BoxBehaviour*>(&node) != nullptr ? BoxShare : VehicleShare;
    sprite->size = {CellSpan() * share, CellSpan() * share};
}

void NodeLooks::Lift(NodeComponent* node) {
    if (NodeComponent* lifted = lifted_.get()) {
        // Lifting the same node twice must not add the shift twice, as only one would be taken off
        // later.
        if (lifted == node) return;
        ShiftSortingOrders(lifted->sceneObject(), -DrawOrder::HeldLift);
    }
    lifted_ = {};
    if (node == nullptr) return;
    ShiftSortingOrders(node->sceneObject(), DrawOrder::HeldLift);
    lifted_ = node->sceneObject().refTo(*node);
}

void NodeLooks::SizeSunshine(platform::SceneObject& sunshine) const {
    if (auto* sprite = sunshine.getComponent<platform::SpriteRenderer>())
        sprite->size = {CellSpan() * SunshineShare, CellSpan() * SunshineShare};
}

}  // namespace convoy
