#pragma once

#include <span>

#include "core/pool_recipe.h"

namespace convoy {

// The pools of the reward pieces, floating texts and one-shot effects, with their templates.
std::span<const PoolRecipe> EffectPoolRecipes();

}  // namespace convoy
