#pragma once

#include <span>

#include "core/pool_recipe.h"
#include "economy/bullet_data_group.h"

namespace convoy {

// The pools of the fight: a bullet pool per weapon level, the muzzle flashes, the damage numbers, the hit
// sparks and the blasts of rockets and breaking enemies.
std::span<const PoolRecipe> CombatPoolRecipes();

// A bullet object of that kind: a normal bullet or a rocket, by the kind's table row, with its level's
// picture along its flight.
platform::SceneObject& MakeBulletTemplate(platform::Engine& engine, const BulletsData& data);

}  // namespace convoy
