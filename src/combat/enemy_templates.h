#pragma once

#include <span>

#include "core/pool_recipe.h"
#include "economy/enemy_enums.h"

namespace convoy {

// The pool rows of every enemy variant: a body, a round collider tagged "Enemy", the variant's picture over
// the collider, the kind's behaviour with the variant's tuning from GameData (which must be in the scene
// first), and the hit points written over the picture.
std::span<const PoolRecipe> EnemyPoolRecipes();

// How far an enemy of the kind reaches from its centre: half its picture's side.
float EnemyHalfSpan(EnemyEnums::EnemyId kind);

}  // namespace convoy
