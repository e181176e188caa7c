/*
 * Checks a first-in, first-out queue of idle pool objects and its answer to whether a given object
 * is waiting in it. Objects are created in a small engine world, filed by reference and taken back
 * in the order they were filed. The second test plays a short script on a fresh queue for each
 * case; Holds must reflect what is filed in that very queue at that moment, not earlier or
 * elsewhere.
 */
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
    // Members are built in this order and destroyed in reverse, so the services are there before
    // the engine and outlive it. The pointers in objects are for use only while the world exists.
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
    // Six filed and four taken leaves objects 4 and 5 at the front; the next fourteen go behind
    // them, making sixteen, with 4 still first out.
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

struct HoldsCase {
    const char* why;
    // A plain function pointer, so the scripts in the table must be lambdas without captures.
    void (*play)(PoolIdleQueue& queue, SceneObject& object);
    bool held;
};

const HoldsCase kHoldsCases[] = {
    {"filed", [](PoolIdleQueue& queue, SceneObject& object) { queue.File(object.ref()); }, true},
    {"never filed", [](PoolIdleQueue&, SceneObject&) {}, false},
    {"filed and taken",
     [](PoolIdleQueue& queue, SceneObject& object) {
         queue.File(object.ref());
         queue.Take();
     },
     false},
    {"taken and filed again",
     [](PoolIdleQueue& queue, SceneObject& object) {
         queue.File(object.ref());
         queue.Take();
         queue.File(object.ref());
     },
     true},
    {"filed in another queue, since gone",
     [](PoolIdleQueue&, SceneObject& object) {
         // This queue is gone when the script returns, before Holds is asked, so nothing it left
         // behind may make the object count as filed in the queue under test.
         PoolIdleQueue other;
         other.File(object.ref());
     },
     false},
};

TEST(PoolIdleQueue, HoldsOnlyLiveObjectsThatAreFiled) {
    for (const HoldsCase& c : kHoldsCases) {
        SCOPED_TRACE(c.why);
        QueueScene scene(2);
        PoolIdleQueue queue;
        c.play(queue, *scene.objects[0]);
        queue.File(scene.objects[1]->ref());  // another object waiting changes nothing
        EXPECT_EQ(queue.Holds(*scene.objects[0]), c.held);
    }
}

}  // namespace
}  // namespace convoy
