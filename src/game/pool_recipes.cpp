/*
 * Joins the pool rows of the board, effects, combat and enemies, in that order, into one list.
 */
#include "game/pool_recipes.h"

#include <vector>

#include "board/board_templates.h"
#include "combat/combat_templates.h"
#include "combat/enemy_templates.h"
#include "game/effect_templates.h"

namespace convoy {

// The list is built on the first call and kept until the program ends, so the returned span stays
// valid and later calls see the same rows.
std::span<const PoolRecipe> GamePoolRecipes() {
    // Each family of pooled objects keeps its rows beside its templates.
    static const std::vector<PoolRecipe> recipes = [] {
        // The board's rows start a vector of this function's own, which the other families are
        // then appended to.
        std::vector<PoolRecipe> all = BoardPoolRecipes();
        const std::span<const PoolRecipe> effects = EffectPoolRecipes();
        all.insert(all.end(), effects.begin(), effects.end());
        const std::span<const PoolRecipe> combat = CombatPoolRecipes();
        all.insert(all.end(), combat.begin(), combat.end());
        const std::span<const PoolRecipe> enemies = EnemyPoolRecipes();
        all.insert(all.end(), enemies.begin(), enemies.end());
        return all;
    }();
    return recipes;
}

}  // namespace convoy
