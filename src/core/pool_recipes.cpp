/*
 * Joins the recipe rows of the object families into one table and turns such rows into a register
 * on a holder object.
 */
#include "core/pool_recipes.h"

#include <vector>

#include "combat/enemy_templates.h"

namespace convoy {

std::span<const PoolRecipe> GamePoolRecipes() {
    // Each family of pooled objects brings its rows; they join this table with them.
    static const std::vector<PoolRecipe> recipes = [] {
        // Runs once, on the first call; later calls return a view of the same vector. The rows are
        // copied in, family by family, so table order follows the list below.
        std::vector<PoolRecipe> all;
        for (const std::span<const PoolRecipe> family : {EnemyPoolRecipes()}) {
            all.insert(all.end(), family.begin(), family.end());
        }
        return all;
    }();
    // The span stays valid after the return because the static vector is const and never
    // reallocates.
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
