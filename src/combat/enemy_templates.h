#pragma once

#include <span>

#include "core/pool_recipe.h"

namespace convoy {

// The pool rows of every enemy variant: a body, a round collider tagged "Enemy", the variant's picture over
// the collider, the kind's behaviour with the variant's tuning from GameData (which must be in the scene
// first), and the hit points written over the picture.
std::span<const PoolRecipe> EnemyPoolRecipes();

}  // namespace convoy
