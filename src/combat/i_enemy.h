#pragma once

#include "economy/enemy_enums.h"

namespace convoy {

// The enemy manager's view of a live enemy: stepped once a frame, drawn after every update, cleared away.
class IEnemy {
  public:
    virtual ~IEnemy() = default;
    virtual void IUpdate() = 0;
    virtual void IRenderer() = 0;
    virtual EnemyEnums::EnemyId GetEnemyId() const = 0;
    // Back to its pool, without counting as destroyed.
    virtual void Remove() = 0;
};

}  // namespace convoy
