/*
 * Checks the queries of PhysicsWorld, boxCast and overlapCircle, against colliders placed through
 * a real engine. The fixture creates objects, runs a query and turns the colliders it finds into
 * object names, so expectations read as names. The tests pin down which collider wins, what
 * filters skip, when a collider joins or leaves, and when a move becomes visible. That last point
 * matters for the set-up: a collider added after its object is placed is found at once, but a
 * later move by transform needs syncTransforms or an engine step.
 */
#include "platform/physics/physics_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/test_engine.h"

namespace convoy::platform {
namespace {

using convoy::testing::TestEngine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Vector2 kUp{0, 1};
// Square, so the quarter turn passed to the casts does not change its outline: it reaches 0.1 from
// its centre.
const Vector2 kBullet{0.2f, 0.2f};

class PhysicsWorldTest : public ::testing::Test {
  protected:
    // Sets the position before the callers add a collider, so the collider joins the world in its
    // final place and needs no sync.
    SceneObject& place(const std::string& name, Vector2 at, const std::string& tag = "Untagged",
                       SceneObject* parent = nullptr) {
        SceneObject& object = engine().createObject(name, parent);
        object.setTag(tag);
        object.transform().setPosition({at.x, at.y, 0});
        return object;
    }
    BoxCollider2D& box(const std::string& name, Vector2 at, const std::string& tag = "Untagged",
                       Vector2 size = {1, 1}) {
        return place(name, at, tag).addComponent<BoxCollider2D>(size);
    }
    CircleCollider2D& circle(const std::string& name, Vector2 at, float radius) {
        return place(name, at).addComponent<CircleCollider2D>(radius);
    }

    // Casts the bullet 20 units upwards and answers with the name of the object hit, or "none",
    // which is therefore no name to give a test object.
    std::string castUp(Vector2 from = {0, 0}, const QueryFilter& filter = {}) {
        const auto hit = world().boxCast(from, kBullet, 90, kUp, 20, filter);
        return hit ? hit->collider->sceneObject().name() : "none";
    }
    // Reuses found_ between calls, which works because overlapCircle replaces the vector's
    // contents instead of adding to them.
    std::vector<std::string> blast(Vector2 centre, float radius, const QueryFilter& filter = {}) {
        world().overlapCircle(centre, radius, found_, filter);
        std::vector<std::string> names;
        for (const Collider2D* collider : found_) names.push_back(collider->sceneObject().name());
        return names;
    }

    Engine& engine() { return t_.engine; }
    PhysicsWorld& world() { return engine().physics(); }

  private:
    TestEngine t_;
    std::vector<Collider2D*> found_;
};

TEST_F(PhysicsWorldTest, BoxCastReportsTheNearestCollider) {
    box("far", {0, 6});
    box("near", {0, 3});
    const auto hit = world().boxCast({0, 0}, kBullet, 90, kUp, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->sceneObject().name(), "near");
    // The near box starts at 2.5 and the bullet's front at 0.1, which leaves 2.4 to travel. The
    // fraction is that share of the cast's 10 units, and the 2.3 cast below stops just short.
    EXPECT_FLOAT_EQ(hit->distance, 2.4f);
    EXPECT_FLOAT_EQ(hit->fraction, 0.24f);
    EXPECT_FLOAT_EQ(hit->point.y, 2.5f);
    EXPECT_FALSE(world().boxCast({0, 0}, kBullet, 90, kUp, 2.3f).has_value());
}

TEST_F(PhysicsWorldTest, FilterSkipsNearerCollidersOfOtherKinds) {
    box("cell", {0, 2}, "Board");
    box("deathBox", {0, 4}).setTrigger(true);
    box("enemy", {0, 6}, "Enemy");
    struct Case {
        const char* why;
        QueryFilter filter;
        const char* want;
    };
    const Case cases[] = {
        {"no filter takes the nearest of any kind", {}, "cell"},
        {"enemies only look past the board and the trigger", QueryFilter::tagged("Enemy"), "enemy"},
        {"a tag nobody carries finds nothing", QueryFilter::tagged("Boss"), "none"},
        {"leaving triggers out still sees the board", {.tag = {}, .hitTriggers = false}, "cell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(castUp({0, 0}, c.filter), c.want);
    }
    // Starts beyond the cell, whose top is at 2.5, so the first thing in the way is the trigger.
    // Skipping it shows that the flag itself works and not just that the cell was nearer.
    EXPECT_EQ(castUp({0, 3}, {.tag = {}, .hitTriggers = false}), "enemy");
    // The circle reaches from y 1 to 7 and touches all three boxes, so the tag alone narrows the
    // result.
    EXPECT_THAT(blast({0, 4}, 3, QueryFilter::tagged("Enemy")), ElementsAre("enemy"));
}

// Both boxes are struck after 2.4 units, so distance cannot decide. Disabling and enabling the
// left one makes it join anew, behind the right one, and the winner changes.
TEST_F(PhysicsWorldTest, EquallyNearHitsGoToTheColliderThatJoinedFirst) {
    BoxCollider2D& left = box("left", {-0.1f, 3});
    box("right", {0.1f, 3});
    EXPECT_EQ(castUp(), "left");
    left.setEnabled(false);
    left.setEnabled(true);
    EXPECT_EQ(castUp(), "right");
}

// Runs each way of leaving through the same steps: found, gone at once, still gone after an engine
// step, and found again where a return is possible.
TEST_F(PhysicsWorldTest, ColliderOutOfTheWorldCannotBeHit) {
    struct Case {
        const char* why;
        std::function<void(SceneObject& holder, SceneObject& enemy)> leave;
        std::function<void(SceneObject& holder, SceneObject& enemy)> comeBack;  // none when it cannot
    };
    const Case cases[] = {
        {"collider disabled",
         [](SceneObject&, SceneObject& e) { e.getComponent<Collider2D>()->setEnabled(false); },
         [](SceneObject&, SceneObject& e) { e.getComponent<Collider2D>()->setEnabled(true); }},
        {"object back in its pool", [](SceneObject&, SceneObject& e) { e.setActive(false); },
         [](SceneObject&, SceneObject& e) { e.setActive(true); }},
        {"pool holder deactivated", [](SceneObject& h, SceneObject&) { h.setActive(false); },
         [](SceneObject& h, SceneObject&) { h.setActive(true); }},
        {"object destroyed", [](SceneObject&, SceneObject& e) { e.destroy(); }, nullptr},
        {"holder destroyed", [](SceneObject& h, SceneObject&) { h.destroy(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SceneObject& holder = place("pool", {0, 0});
        SceneObject& enemy = place("enemy", {0, 3}, "Enemy", &holder);
        enemy.addComponent<BoxCollider2D>();
        ASSERT_EQ(castUp(), "enemy");

        c.leave(holder, enemy);
        EXPECT_EQ(castUp(), "none");
        EXPECT_THAT(blast({0, 3}, 1), IsEmpty());
        // A pass over the world must not bring back a collider that has left.
        engine().step(1.0 / 60);
        EXPECT_EQ(castUp(), "none");

        // The destroyed rows have no way back, and their references must not be used after the
        // step.
        if (c.comeBack) {
            c.comeBack(holder, enemy);
            EXPECT_EQ(castUp(), "enemy");
            // Takes the enemy along with it, as the last row shows, so the next row starts without
            // this one's collider.
            holder.destroy();
        }
        engine().step(1.0 / 60);
        // Counted after a step because a destroyed object is removed with the frame, although
        // queries stop finding it at once.
        EXPECT_EQ(world().colliderCount(), 0u);
    }
}

TEST_F(PhysicsWorldTest, BodyMovesItsCollidersAtOnce) {
    SceneObject& enemy = place("enemy", {5, 3}, "Enemy");
    auto& body = enemy.addComponent<Rigidbody2D>();
    // The collider sits on a child without a body of its own, so the test also shows that a body
    // carries the colliders below it.
    SceneObject& hull = place("hull", {5, 3}, "Enemy", &enemy);
    hull.addComponent<BoxCollider2D>();
    ASSERT_EQ(castUp(), "none");

    // The body works in the plane: it drops the z of 7 and leaves the object at 0. No sync is
    // called before the cast, unlike after a move by transform.
    body.setPosition(Vector3{0, 3, 7});
    EXPECT_EQ(castUp(), "hull");
    EXPECT_EQ(enemy.transform().position(), (Vector3{0, 3, 0}));
    EXPECT_EQ(body.position(), (Vector2{0, 3}));
}

TEST_F(PhysicsWorldTest, TransformMovesShowAtThePhysicsPassOrASync) {
    BoxCollider2D& cell = box("cell", {5, 3});
    cell.transform().setPosition({0, 3, 0});
    // The cast still sees the collider at x 5, where the last sync left it.
    EXPECT_EQ(castUp(), "none");
    world().syncTransforms();
    EXPECT_EQ(castUp(), "cell");

    cell.transform().setPosition({5, 3, 0});
    engine().step(1.0 / 60);
    EXPECT_EQ(castUp(), "none");
}

TEST_F(PhysicsWorldTest, CollidersTakeTheirObjectsScaleTurnAndOffset) {
    SceneObject& truck = place("truck", {10, 0});
    truck.transform().setLocalScale({2, 2, 1});
    truck.transform().setRotation(90);
    auto& hull = truck.addComponent<BoxCollider2D>(Vector2{2, 0.5f});
    hull.setOffset({1, 0});
    // Offset (1, 0) turned a quarter and doubled: centre (10, 2); the box is 1 wide and 4 tall.
    EXPECT_THAT(blast({10, 2}, 0.1f), ElementsAre("truck"));
    // The hull covers x 9.5 to 10.5 and y 0 to 4. This circle is inside near the top, while the
    // next one begins at x 10.55, just past the side.
    EXPECT_THAT(blast({10, 3.9f}, 0.05f), ElementsAre("truck"));
    EXPECT_THAT(blast({10.6f, 2}, 0.05f), IsEmpty());
    // At 2 by 2, doubled to 4 by 4, the hull's right edge moves to x 12. The new size counts
    // without a sync.
    hull.setSize({2, 2});
    EXPECT_THAT(blast({12, 2}, 0.05f), ElementsAre("truck"));

    auto& ball = circle("ball", {20, 0}, 0.5f);
    // The threefold stretch brings the reach along y from 0.5 to 1.5, so a spot at 1.45 is
    // covered. The scale changed after the collider was added, hence the sync.
    ball.transform().setLocalScale({1, 3, 1});
    world().syncTransforms();
    EXPECT_THAT(blast({20, 1.45f}, 0.01f), ElementsAre("ball"));
}

// The names are out of alphabetical order and the nearest object is added second, so only join
// order gives this result. Box b begins at x 1.5, exactly on the circle's rim, and touching
// counts.
TEST_F(PhysicsWorldTest, OverlapCircleReportsInJoinOrderIntoTheCallersVector) {
    box("b", {2, 0});
    circle("a", {0.5f, 0}, 0.25f);
    BoxCollider2D& c = box("c", {-1.5f, 0});
    box("outside", {5, 0});
    EXPECT_THAT(blast({0, 0}, 1.5f), ElementsAre("b", "a", "c"));
    c.sceneObject().setActive(false);
    c.sceneObject().setActive(true);
    EXPECT_THAT(blast({0, 0}, 1.5f), ElementsAre("b", "a", "c"));

    // Starts with more entries than there are hits, to show that old contents are dropped and not
    // kept behind the new ones.
    std::vector<Collider2D*> results{nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(world().overlapCircle({5, 0}, 0.1f, results), 1u);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(world().overlapCircle({50, 0}, 0.1f, results), 0u);
    EXPECT_TRUE(results.empty());
}

// A template's collider stays out of the world, and a copy's joins as the copy is made. The copy
// is moved after that, so the cast needs a sync first.
TEST_F(PhysicsWorldTest, CopiesJoinTheWorldButTemplatesDoNot) {
    SceneObject& prefab = engine().createTemplate("enemy");
    prefab.addComponent<CircleCollider2D>(0.5f);
    EXPECT_EQ(world().colliderCount(), 0u);
    SceneObject& spawned = engine().instantiate(prefab);
    spawned.transform().setPosition({0, 3, 0});
    world().syncTransforms();
    EXPECT_EQ(castUp(), "enemy");
    EXPECT_EQ(world().colliderCount(), 1u);
}

}  // namespace
}  // namespace convoy::platform
