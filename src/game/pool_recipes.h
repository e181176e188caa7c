#pragma once

#include <span>

#include "core/pool_recipe.h"

namespace convoy {

// Every pool the game scene fills, in one place. The board, combat and effects add their rows here as their
// templates come in; until then the game scene's register is empty and every pool reads as dry.
std::span<const PoolRecipe> GamePoolRecipes();

}  // namespace convoy
