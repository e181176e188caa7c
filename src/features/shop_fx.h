#pragma once

#include "platform/object_ref.h"
#include "platform/scene_object.h"
#include "platform/vector3.h"

namespace convoy {

// A button that cannot be pressed fades to this.
inline constexpr float kDisabledOpacity = 0.45f;

// The object a kept component sits on; none once it is gone.
template <class T>
platform::SceneObject* ObjectOf(const platform::ObjectRef<T>& part) {
    return part ? &part->sceneObject() : nullptr;
}

// The shop's own chance for what only decorates (the badge toss, the vehicle's chatter), so that opening
// the shop never shifts the draws the board and the fights make.
bool ShopChance(float probability);

// Where an interface element sits in the world, for effects played at it (its object's own position when
// it has no UiRect).
platform::Vector3 ShopWorldPosition(const platform::SceneObject& element);
// The punch a picture gives when its level goes up.
void ShopShake(platform::SceneObject& target);
// The tap burst at an element, after a purchase.
void ShopTapAt(const platform::SceneObject* element);
// The level-up burst at an element and the level-up sound.
void ShopLevelUpAt(const platform::SceneObject* element);

}  // namespace convoy
