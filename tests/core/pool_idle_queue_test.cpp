#include "core/pool_idle_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::SceneObject;

struct QueueScene {
    explicit QueueScene(int count) {
        for (int i = 0; i < count; ++i) objects.push_back(&world.engine.createObject("idle"));
    }
    testing::TestServices services;
    testing::TestEngine world;
    std::vector<SceneObject*> objects;
};

TEST(PoolIdleQueue, KeepsTheEarliestFiledFirstAcrossWrapsAndGrowth) {
    QueueScene scene(20);
    PoolIdleQueue queue;
    // Taking from the front while filing at the back walks the ring round; filing past its room grows it
    // with the ring's front somewhere in the middle.
    for (int i = 0; i < 6; ++i) queue.File(scene.objects[i]->ref());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(queue.Take().get(), scene.objects[i]);
    for (int i = 6; i < 20; ++i) queue.File(scene.objects[i]->ref());

    ASSERT_EQ(queue.size(), 16u);
    for (int i = 4; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(queue.Take().get(), scene.objects[i]);
    }
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.Take().get(), nullptr) << "an empty queue gives none";
}

TEST(PoolIdleQueue, HoldsOnlyLiveObjectsThatAreFiled) {
    QueueScene scene(3);
    PoolIdleQueue queue;
    queue.File(scene.objects[0]->ref());
    queue.File(scene.objects[1]->ref());
    EXPECT_TRUE(queue.Holds(*scene.objects[1]));
    EXPECT_FALSE(queue.Holds(*scene.objects[2]));

    EXPECT_EQ(queue.Take().get(), scene.objects[0]);
    EXPECT_FALSE(queue.Holds(*scene.objects[0])) << "taken means no longer filed";
}

}  // namespace
}  // namespace convoy
