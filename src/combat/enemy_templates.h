#pragma once

#include <span>

#include "core/pool_recipes.h"

namespace convoy {

// The pool rows of every enemy variant: a body, a round collider tagged "Enemy", the kind's behaviour with
// the variant's tuning from GameData (which must be in the scene first), and a hit-point label.
std::span<const PoolRecipe> EnemyPoolRecipes();

}  // namespace convoy
