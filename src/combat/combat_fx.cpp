#include "combat/combat_fx.h"

#include "core/pool_extension.h"
#include "platform/engine.h"

namespace convoy {

void CombatFx::update() {
    const float dt = engine().time().deltaTime();
    if (rise != 0.0F) {
        platform::Vector3 position = transform().position();
        position.y += rise * dt;
        transform().setPosition(position);
    }
    remaining_ -= dt;
    if (remaining_ <= 0.0F) PoolExtension::SetPool(poolID, sceneObject());
}

}  // namespace convoy
