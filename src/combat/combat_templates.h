#pragma once

#include <span>

#include "combat/bullet_data_group.h"
#include "core/pool_recipes.h"

namespace convoy {

// The pools of the fight: a bullet pool per weapon level, the muzzle flashes and the damage numbers.
std::span<const PoolRecipe> CombatPoolRecipes();

// A bullet object of that kind: a normal bullet or a rocket, by the kind's table row.
platform::SceneObject& MakeBulletTemplate(platform::Engine& engine, const BulletsData& data);

}  // namespace convoy
