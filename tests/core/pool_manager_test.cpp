/*
 * Checks the object pools through PoolExtension and the manager behind it. Registers fill a pool
 * with copies up front; GetPool hands out the object returned earliest in the requested active
 * state, and SetPool deactivates an object and files it once. When a pool runs dry, a register
 * that may expand makes a new copy, otherwise the answer is null. Further tests destroy idle
 * objects and registers, remove keys, and call in with no manager present. The table-driven tests
 * build a new scene for each case, so no idle object carries over.
 */
#include "core/pool_manager.h"

#include <gtest/gtest.h>

#include "core/pool_extension.h"
#include "support/pool_scene.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;
using platform::SceneObject;
using testing::PoolScene;

class PoolManagerTest : public ::testing::Test {
  protected:
    PoolScene scene;
};

TEST_F(PoolManagerTest, RegisterFilesItsUpFrontCopiesAsIdleChildren) {
    PoolRegister& filler = scene.addRegister(Id::Bullet_1, 3, false);

    EXPECT_EQ(scene.manager().IdleCount(Id::Bullet_1), 3u);
    EXPECT_EQ(scene.manager().RegisterCount(), 1);
    ASSERT_EQ(filler.sceneObject().children().size(), 3u);
    for (const SceneObject* copy : filler.sceneObject().children()) EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolManagerTest, HandsOutTheEarliestReturnedFirst) {
    scene.addRegister(Id::Enemy_1, 3, false);
    // All three copies are taken out, so the order of the next hand-outs depends on the returns
    // alone.
    SceneObject* a = PoolExtension::GetPool(Id::Enemy_1, true);
    SceneObject* b = PoolExtension::GetPool(Id::Enemy_1, true);
    SceneObject* c = PoolExtension::GetPool(Id::Enemy_1, true);
    ASSERT_TRUE(a && b && c);

    // Returned in the order c, a, b, which differs both from the order they were handed out and
    // from its reverse; neither creation order nor last-in, first-out would pass.
    PoolExtension::SetPool(Id::Enemy_1, *c);
    PoolExtension::SetPool(Id::Enemy_1, *a);
    PoolExtension::SetPool(Id::Enemy_1, *b);

    EXPECT_EQ(PoolExtension::GetPool(Id::Enemy_1, true), c);
    EXPECT_EQ(PoolExtension::GetPool(Id::Enemy_1, true), a);
    EXPECT_EQ(PoolExtension::GetPool(Id::Enemy_1, true), b);
}

TEST_F(PoolManagerTest, SetsTheActiveStateItIsAskedFor) {
    scene.addRegister(Id::Muzzle, 2, false);
    SceneObject* shown = PoolExtension::GetPool(Id::Muzzle, true);
    // Asked with false, the object leaves the pool still inactive, and activating it is up to the
    // caller.
    SceneObject* hidden = PoolExtension::GetPool(Id::Muzzle, false);
    ASSERT_TRUE(shown && hidden);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

struct DryPoolCase {
    bool IsExpand;
    bool wantCopy;
    const char* why;
};

const DryPoolCase kDryPool[] = {
    {true, true, "an expandable pool makes a new copy"},
    {false, false, "a fixed pool yields none"},
};

TEST(PoolManagerDry, EmptyPoolGrowsOnlyWhenExpandable) {
    for (const auto& c : kDryPool) {
        SCOPED_TRACE(c.why);
        PoolScene scene;
        // No copies up front, so the pool is dry from the first request.
        PoolRegister& filler = scene.addRegister(Id::FxTextDamage, 0, c.IsExpand);

        SceneObject* got = PoolExtension::GetPool(Id::FxTextDamage, true);

        EXPECT_EQ(got != nullptr, c.wantCopy);
        if (got != nullptr) {
            EXPECT_EQ(got->parent(), &filler.sceneObject());
            EXPECT_TRUE(got->activeSelf());
            EXPECT_EQ(scene.manager().IdleCount(Id::FxTextDamage), 0u) << "handed out, not filed first";
        }
    }
}

TEST_F(PoolManagerTest, ReturningWhileActiveDeactivatesAndFilesOnce) {
    scene.addRegister(Id::Item_5, 1, false);
    SceneObject* item = PoolExtension::GetPool(Id::Item_5, true);
    ASSERT_NE(item, nullptr);

    PoolExtension::SetPool(Id::Item_5, *item);
    // The second return meets an object that is already inactive and filed, and must not add
    // another entry.
    PoolExtension::SetPool(Id::Item_5, *item);

    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(scene.manager().IdleCount(Id::Item_5), 1u);
    EXPECT_EQ(PoolExtension::GetPool(Id::Item_5, true), item);
    EXPECT_EQ(PoolExtension::GetPool(Id::Item_5, true), nullptr)
        << "a duplicate entry would hand it out twice";
}

TEST_F(PoolManagerTest, AnIdleObjectDestroyedMeanwhileIsReplacedByANewCopy) {
    PoolRegister& filler = scene.addRegister(Id::Boss_1, 1, true);
    SceneObject* gone = filler.sceneObject().children().front();
    gone->destroy();
    // Lets the destruction take effect. The object was idle in the pool, so GetPool must pass over
    // it and, as this register may expand, make a new copy.
    scene.engine().step(0.1);

    SceneObject* got = PoolExtension::GetPool(Id::Boss_1, true);

    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->isDestroyPending());
    EXPECT_EQ(got->parent(), &filler.sceneObject());
}

TEST_F(PoolManagerTest, GrowsFromTheFirstRegisterThatMayExpand) {
    scene.addRegister(Id::Bullet_2, 0, false, "fixed");
    // All three pools start empty. The fixed register comes first but cannot grow, so the copy
    // must come from the earlier of the two that can.
    PoolRegister& first = scene.addRegister(Id::Bullet_2, 0, true, "first");
    scene.addRegister(Id::Bullet_2, 0, true, "second");
    scene.manager().RegisterPoolExtension(first);  // known already: not counted again

    SceneObject* got = PoolExtension::GetPool(Id::Bullet_2, true);

    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->parent()->name(), "first");
    // Four registrations but three registers, since the repeated one does not count.
    EXPECT_EQ(scene.manager().RegisterCount(), 3);
}

TEST_F(PoolManagerTest, DestroyingARegisterLeavesItsObjectsAliveButOutOfReach) {
    PoolRegister& filler = scene.addRegister(Id::Item_1, 2, true);
    SceneObject& board = scene.engine().createObject("board");
    SceneObject* placed = PoolExtension::GetPool(Id::Item_1, true);
    ASSERT_NE(placed, nullptr);
    // Moved away from the register's object, so that destroying that object cannot take this one
    // along as its child. What is left to test is the register's own clean-up.
    placed->setParent(&board);
    PoolExtension::SetPool(Id::Item_1, *placed);  // idle again, but held by the board
    auto placedRef = placed->ref();

    filler.sceneObject().destroy();
    scene.engine().step(0.1);

    EXPECT_TRUE(placedRef) << "the register forgets its pools without destroying what is in them";
    EXPECT_EQ(scene.manager().RegisterCount(), 0);
    EXPECT_FALSE(scene.manager().HasKey(Id::Item_1));
    // Null even though the register was allowed to expand: with it gone, nothing is left to make a
    // copy.
    EXPECT_EQ(PoolExtension::GetPool(Id::Item_1, true), nullptr);
}

struct RemoveKeysCase {
    bool IsDestroy;
    bool wantAlive;
};

const RemoveKeysCase kRemoveKeys[] = {{true, false}, {false, true}};

TEST(PoolManagerRemoveKeys, ForgetsTheIdleObjectsAndDestroysThemOnlyWhenAsked) {
    for (const auto& c : kRemoveKeys) {
        SCOPED_TRACE(c.IsDestroy ? "IsDestroy" : "keep");
        PoolScene scene;
        SceneObject& loose = scene.engine().createObject("loose");
        // Filing needs no register; this call alone puts the object in the pool.
        PoolExtension::SetPool(Id::FxLevelUp, loose);
        auto looseRef = loose.ref();

        PoolExtension::RemovePoolKeyExtension(Id::FxLevelUp, c.IsDestroy);
        // Gives a requested destruction time to happen before the reference is tested.
        scene.engine().step(0.1);

        EXPECT_EQ(static_cast<bool>(looseRef), c.wantAlive);
        EXPECT_FALSE(scene.manager().HasKey(Id::FxLevelUp));
    }
}

TEST(PoolExtensionWithoutManager, GetPoolAnswersNoneAndSaysWhy) {
    // Only an engine is set up here, not a PoolScene, so there is no manager to find. All three
    // calls then answer null, and the object passed to SetPool is left as it was.
    testing::TestEngine world;
    testing::LogCapture log;
    SceneObject& loose = world.engine.createObject("loose");

    EXPECT_EQ(PoolExtension::GetPool(Id::Bullet_1, true), nullptr);
    EXPECT_TRUE(log.contains("no pool manager"));
    EXPECT_EQ(PoolExtension::SetPool(Id::Bullet_1, loose), nullptr);
    EXPECT_TRUE(loose.activeSelf()) << "nothing filed it away";
    EXPECT_EQ(PoolExtension::RemovePoolKeyExtension(Id::Bullet_1, true), nullptr);
}

}  // namespace
}  // namespace convoy
