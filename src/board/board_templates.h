#pragma once

#include <vector>

#include "core/pool_recipe.h"
#include "platform/engine.h"
#include "platform/render/geometry.h"

namespace convoy {

// The board's objects as templates: a cell of `cellSize` world units with its parts, a vehicle (one for
// every level: the record makes the level), a box, the merge star, the merge sunshine and the rising coin
// text. Vehicles and boxes get their picture and size from the board when it places them.
platform::SceneObject& MakeCellTemplate(platform::Engine& engine, platform::Vec2 cellSize);
platform::SceneObject& MakeVehicleTemplate(platform::Engine& engine);
platform::SceneObject& MakeBoxTemplate(platform::Engine& engine);
platform::SceneObject& MakeStarTemplate(platform::Engine& engine);
platform::SceneObject& MakeSunshineTemplate(platform::Engine& engine);
platform::SceneObject& MakeRaiseGoldTemplate(platform::Engine& engine);

// The board's pool rows: every vehicle level, the boxes and the merge effects.
std::vector<PoolRecipe> BoardPoolRecipes();

}  // namespace convoy
