/*
 * Builds a pool register from a table of recipes in a test scene and checks how its pools are
 * stocked and what they do when emptied.
 */
#include "game/pool_recipes.h"

#include <gtest/gtest.h>

#include "core/pool_extension.h"
#include "support/pool_scene.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;
using platform::Engine;
using platform::SceneObject;

SceneObject& MakeCoinBurst(Engine& engine) { return engine.createTemplate("coin burst"); }
SceneObject& MakeEnemy(Engine& engine) { return engine.createTemplate("enemy"); }

// The flag decides what an emptied pool does: with true it makes another object, with false it
// hands out null.
const PoolRecipe kRecipes[] = {
    {Id::FxItem_Coins, 4, false, MakeCoinBurst},
    {Id::Enemy, 2, true, MakeEnemy},
};

TEST(PoolRecipes, ARegisterBuiltFromRecipesFillsAndGrowsItsPools) {
    testing::PoolScene scene;
    SceneObject& holder = scene.engine().createObject("game pools");

    PoolRegister& built = AddPoolRegister(holder, kRecipes);

    ASSERT_EQ(built.poolData().size(), 2u);
    for (const PoolData& record : built.poolData()) {
        ASSERT_TRUE(record.poolTemplate);
        EXPECT_TRUE(record.poolTemplate->isTemplate());
    }
    EXPECT_EQ(scene.manager().IdleCount(Id::FxItem_Coins), 4u);
    EXPECT_EQ(scene.manager().IdleCount(Id::Enemy), 2u);
    // Three takes from a stock of two, so the third has to come from growth.
    for (int taken = 0; taken < 3; ++taken) EXPECT_NE(PoolExtension::GetPool(Id::Enemy, true), nullptr);
    for (int taken = 0; taken < 4; ++taken)
        EXPECT_NE(PoolExtension::GetPool(Id::FxItem_Coins, true), nullptr);
    // The four coin bursts are all out and this pool may not grow, so a fifth request gets null.
    EXPECT_EQ(PoolExtension::GetPool(Id::FxItem_Coins, true), nullptr);
}

}  // namespace
}  // namespace convoy
