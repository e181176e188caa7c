#pragma once

#include <span>

#include "core/pool_enums.h"
#include "core/pool_register.h"
#include "platform/engine.h"

namespace convoy {

// Builds the object a pool copies (a template: outside every scene, never active itself).
using PoolTemplateFactory = platform::SceneObject& (*)(platform::Engine& engine);

// How the game fills one pool.
struct PoolRecipe {
    PoolEnums::PoolId poolID;
    int quantity;
    bool IsExpand;
    PoolTemplateFactory makeTemplate;
};

// Makes each recipe's template and puts a register carrying them on `holder`. When holder is active the
// register wakes at once, so the pool manager must already be in the scene.
PoolRegister& AddPoolRegister(platform::SceneObject& holder, std::span<const PoolRecipe> recipes);

}  // namespace convoy
