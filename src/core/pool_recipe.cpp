/*
 * Turns recipes into the records of one register, making every template before that register
 * exists.
 */
#include "core/pool_recipe.h"

#include <vector>

namespace convoy {

PoolRegister& AddPoolRegister(platform::SceneObject& holder, std::span<const PoolRecipe> recipes) {
    std::vector<PoolData> records;
    records.reserve(recipes.size());
    for (const PoolRecipe& recipe : recipes) {
        platform::SceneObject& made = recipe.makeTemplate(holder.engine());
        records.push_back({recipe.poolID, made.ref(), recipe.quantity, recipe.IsExpand});
    }
    // Added last: on an active holder it wakes inside this call and copies the templates.
    return holder.addComponent<PoolRegister>(std::move(records));
}

}  // namespace convoy
