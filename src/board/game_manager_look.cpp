/*
 * Controls how the board's objects look and passes platform touches on to the queue. Sprite sizes
 * are shares of CellSpan, so they follow the board's scale and have to be set again when it
 * changes. LiftNode keeps at most one node raised above the rest and remembers it, so that the
 * same shift can be taken back later.
 */
#include <algorithm>

#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "core/draw_order.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {
namespace {

// Adds the same amount to each sprite, so the parts of one object keep their order among
// themselves. A lift of 100 turns 3 and 4 into 103 and 104, and -100 restores them.
void ShiftSortingOrders(platform::SceneObject& object, int by) {
    for (auto* sprite : object.getComponentsInChildren<platform::SpriteRenderer>(true))
        sprite->sortingOrder += by;
}

}  // namespace

// The smaller spacing is used so that a square sprite fits both ways. Spacings of 1.2 and 1.0 at
// scale 0.5 give 0.5.
float GameManager::CellSpan() const { return std::min(_WidthOffset, _HeightOffset) * boardScale_; }

void GameManager::DressNode(NodeComponent& node) {
    // A vehicle that left the board while lifted comes back among the others.
    if (liftedNode_.get() == &node) LiftNode(nullptr);
    auto* sprite = node.getComponent<platform::SpriteRenderer>();
    if (sprite == nullptr) return;
    if (const auto* box = dynamic_cast<const BoxBehaviour*>(&node)) {
        sprite->picture = box->Picture();
    } else if (const auto* vehicle = dynamic_cast<const BasePlaneComponent*>(&node)) {
        sprite->picture = vehicle->Picture();
    }
    SizeNode(node);
}

void GameManager::SizeNode(NodeComponent& node) const {
    auto* sprite = node.getComponent<platform::SpriteRenderer>();
    if (sprite == nullptr) return;
    const float share = dynamic_cast<const BoxBehaviour*>(&node) != nullptr ? BoxShare : VehicleShare;
    sprite->size = {CellSpan() * share, CellSpan() * share};
}

void GameManager::LiftNode(NodeComponent* node) {
    if (NodeComponent* lifted = liftedNode_.get()) {
        // Lifting the same node again changes nothing; a second shift would not be fully undone by
        // the single one taken back later.
        if (lifted == node) return;
        ShiftSortingOrders(lifted->sceneObject(), -DrawOrder::HeldLift);
    }
    liftedNode_ = {};
    if (node == nullptr) return;
    ShiftSortingOrders(node->sceneObject(), DrawOrder::HeldLift);
    liftedNode_ = node->sceneObject().refTo(*node);
}

void GameManager::SizeSunshine(platform::SceneObject& sunshine) const {
    if (auto* sprite = sunshine.getComponent<platform::SpriteRenderer>())
        sprite->size = {CellSpan() * SunshineShare, CellSpan() * SunshineShare};
}

// Called every frame from update because the answer of CanDelete can change with the board. Only
// the sprite is switched, not the object.
void GameManager::ShowDeleteHouse() const {
    if (_TransformDeleteHouse == nullptr) return;
    if (auto* sprite = _TransformDeleteHouse->getComponent<platform::SpriteRenderer>())
        // It shows only while it can delete.
        sprite->setEnabled(CanDelete());
}

void GameManager::onTouchDown(platform::Vec2 world) {
    OnWorldTouch(platform::TouchPhase::Down, {world.x, world.y, 0.0f});
}

void GameManager::onTouchMove(platform::Vec2 world) {
    OnWorldTouch(platform::TouchPhase::Move, {world.x, world.y, 0.0f});
}

void GameManager::onTouchUp(platform::Vec2 world) {
    OnWorldTouch(platform::TouchPhase::Up, {world.x, world.y, 0.0f});
}

}  // namespace convoy
