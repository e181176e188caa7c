#include "core/pool_recipes.h"

#include <vector>

#include "board/board_templates.h"

namespace convoy {

std::span<const PoolRecipe> GamePoolRecipes() {
    // Combat and the effects add their rows beside the board's as their templates come in.
    static const std::vector<PoolRecipe> recipes = BoardPoolRecipes();
    return recipes;
}

PoolRegister& AddPoolRegister(platform::SceneObject& holder, std::span<const PoolRecipe> recipes) {
    std::vector<PoolData> records;
    records.reserve(recipes.size());
    for (const PoolRecipe& recipe : recipes) {
        platform::SceneObject& made = recipe.makeTemplate(holder.engine());
        records.push_back({recipe.poolID, made.ref(), recipe.quantity, recipe.IsExpand});
    }
    return holder.addComponent<PoolRegister>(std::move(records));
}

}  // namespace convoy
