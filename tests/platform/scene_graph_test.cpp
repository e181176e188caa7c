/*
 * Checks the scene graph: copying object trees, finding components, changing parents and switching
 * objects off. Small component types give the tests something to copy, find and watch. Each test,
 * or each row of the search table, builds its own engine, so objects cannot leak between them.
 * Active state passes down from parent to child, templates stay dormant until copied, and objects
 * marked for destruction drop out of searches at once.
 */
#include "platform/scene_graph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using convoy::testing::LogCapture;
using convoy::testing::TestEngine;

class Health : public ComponentOf<Health> {
  public:
    int points = 10;
    // Records which object woke this component; it stays null on one that never woke.
    SceneObject* woke = nullptr;

  protected:
    void awake() override { woke = &sceneObject(); }
};

// Names Health as its base component, so a search for Health must also find this type.
class Armour : public ComponentOf<Armour, Health> {
  public:
    int plates = 2;
};

class Unique : public ComponentOf<Unique> {
  public:
    // A unique_ptr makes the whole component impossible to copy, which is its only purpose here.
    std::unique_ptr<int> only = std::make_unique<int>(1);
};

TEST(Instantiate, CopiesTheWholeTreeWithItsComponentsAndSettings) {
    TestEngine world;
    SceneObject& prefab = world.engine.createTemplate("Truck");
    prefab.setTag("Vehicle");
    prefab.transform().setLocalPosition({1, 2, 3});
    prefab.addComponent<Health>().points = 42;
    // Passing the template as parent makes this object part of what gets copied.
    SceneObject& turret = world.engine.createObject("Turret", &prefab);
    turret.addComponent<Armour>().plates = 7;
    turret.getComponent<Armour>()->setEnabled(false);
    SceneObject& hidden = world.engine.createObject("Hidden", &prefab);
    hidden.setActive(false);

    // The template is fully set up by now; the copy takes its settings as they stand at this call.
    SceneObject& copy = world.engine.instantiate(prefab);

    EXPECT_FALSE(copy.isTemplate());
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.tag(), "Vehicle");
    EXPECT_EQ(copy.transform().localPosition(), (Vector3{1, 2, 3}));
    ASSERT_EQ(copy.children().size(), 2u);
    const SceneObject& copiedTurret = *copy.children()[0];
    EXPECT_EQ(copiedTurret.name(), "Turret");
    EXPECT_FALSE(copy.children()[1]->activeSelf());

    auto* health = copy.getComponent<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->points, 42);
    // The template's own pointer is null, so this value cannot have been copied over; it must come
    // from waking on the new object.
    EXPECT_EQ(health->woke, &copy) << "the copy woke as itself";
    EXPECT_EQ(prefab.getComponent<Health>()->woke, nullptr) << "templates never wake";
    auto* armour = copiedTurret.getComponent<Armour>();
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->plates, 7);
    EXPECT_FALSE(armour->enabled());

    health->points = 1;
    EXPECT_EQ(prefab.getComponent<Health>()->points, 42) << "copies are independent";
}

TEST(Instantiate, LeavesOutWhatCannotBeCopiedAndSaysSo) {
    LogCapture log;
    TestEngine world;
    SceneObject& prefab = world.engine.createTemplate("Holder");
    prefab.addComponent<Unique>();
    prefab.addComponent<Health>();
    SceneObject& copy = world.engine.instantiate(prefab);
    // Leaving out one component must not cost the copy the others, which the next line checks.
    EXPECT_EQ(copy.getComponent<Unique>(), nullptr);
    EXPECT_NE(copy.getComponent<Health>(), nullptr);
    EXPECT_TRUE(log.contains("cannot be copied"));
}

TEST(Instantiate, UnderItsOwnOriginalCopiesOnlyWhatWasThere) {
    TestEngine world;
    SceneObject& original = world.engine.createObject("Box");
    world.engine.createObject("Lid", &original);
    // The copy becomes a child of the very object being copied. If it were attached before the
    // children were gone through, it could end up copying itself.
    world.engine.instantiate(original, &original);
    ASSERT_EQ(original.children().size(), 2u);
    // Holds just the lid: the copy did not take itself in as a second child.
    EXPECT_EQ(original.children()[1]->children().size(), 1u);
}

struct FindCase {
    const char* why;
    FindMode mode;
    // These double as expected counts: true is compared as 1 and false as 0.
    bool findsActive, findsInactive, findsTemplate;
};

const FindCase kFind[] = {
    {"active only", FindMode::ActiveOnly, true, false, false},
    {"inactive objects too", FindMode::IncludeInactive, true, true, false},
    {"templates too", FindMode::IncludeTemplates, true, true, true},
};

TEST(FindObjectOfType, EachModeSeesItsOwnSetAndNeverTheDoomed) {
    for (const auto& c : kFind) {
        SCOPED_TRACE(c.why);
        TestEngine world;
        Engine& engine = world.engine;
        auto& active = engine.createObject("active").addComponent<Health>();
        SceneObject& parked = engine.createObject("parked");
        // Never switched off itself; it counts as inactive only through its parent, which is
        // switched off below.
        SceneObject& inside = engine.createObject("inside", &parked);
        auto& inactive = inside.addComponent<Health>();
        parked.setActive(false);
        auto& prefab = engine.createTemplate("prefab").addComponent<Health>();
        engine.createObject("doomed").addComponent<Health>();
        // Relies on results coming in creation order: the plain search skips the inactive and
        // template ones, so the last hit is the object just created. No step follows, so it must
        // vanish from searches as soon as it is marked.
        engine.findObjectsOfType<Health>().back()->sceneObject().destroy();

        const auto found = engine.findObjectsOfType<Health>(c.mode);
        EXPECT_EQ(std::count(found.begin(), found.end(), &active), c.findsActive);
        EXPECT_EQ(std::count(found.begin(), found.end(), &inactive), c.findsInactive);
        EXPECT_EQ(std::count(found.begin(), found.end(), &prefab), c.findsTemplate);
        // The total catches anything extra, above all the doomed one, which the counts above do
        // not look for.
        EXPECT_EQ(found.size(), std::size_t{c.findsActive} + c.findsInactive + c.findsTemplate);
    }
}

// Active-only lookups walk the active objects; they must still answer in creation order, as a walk of
// every object would, whatever order the objects were switched on in.
TEST(FindObjectOfType, AnswersInCreationOrderWhateverTheOrderOfSwitchingOn) {
    TestEngine world;
    Engine& engine = world.engine;
    SceneObject& first = engine.createObject("first");
    SceneObject& second = engine.createObject("second");
    SceneObject& third = engine.createObject("third");
    auto& firstHealth = first.addComponent<Health>();
    auto& secondHealth = second.addComponent<Health>();
    auto& thirdHealth = third.addComponent<Health>();
    first.setActive(false);
    third.setActive(false);
    // Third comes back before first, so a list kept in order of switching on would answer second,
    // third, first.
    third.setActive(true);
    first.setActive(true);
    EXPECT_EQ(engine.findObjectsOfType<Health>(),
              (std::vector<Health*>{&firstHealth, &secondHealth, &thirdHealth}));
    EXPECT_EQ(engine.findObjectOfType<Health>(), &firstHealth);
    first.setActive(false);
    // With the first one off, the single search moves on to the next in creation order.
    EXPECT_EQ(engine.findObjectOfType<Health>(), &secondHealth);
}

TEST(FindObjectOfType, FindsDerivedComponentsAndSearchesChildren) {
    TestEngine world;
    SceneObject& root = world.engine.createObject("root");
    SceneObject& child = world.engine.createObject("child", &root);
    auto& armour = child.addComponent<Armour>();
    EXPECT_EQ(world.engine.findObjectOfType<Health>(), &armour);
    EXPECT_EQ(root.getComponentInChildren<Health>(), &armour);
    child.setActive(false);
    // By default the search through children skips inactive ones; passing true brings them back
    // in.
    EXPECT_EQ(root.getComponentInChildren<Health>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Health>(true), &armour);
}

TEST(SceneGraph, RefusesToParentAnObjectUnderItsOwnChild) {
    LogCapture log;
    TestEngine world;
    SceneObject& parent = world.engine.createObject("parent");
    SceneObject& child = world.engine.createObject("child", &parent);
    // Would close a loop of parents. The call is refused and logged, and both links stay as they
    // were.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_TRUE(log.contains("cannot move under itself"));
}

TEST(SceneGraph, MovingUnderAnInactiveParentDeactivatesInHierarchy) {
    TestEngine world;
    SceneObject& shelf = world.engine.createObject("shelf");
    shelf.setActive(false);
    SceneObject& item = world.engine.createObject("item");
    auto& health = item.addComponent<Health>();
    item.setParent(&shelf);
    // The object's own switch is untouched by the move; only the state worked out through its
    // parents changes.
    EXPECT_TRUE(item.activeSelf());
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_FALSE(health.isActiveAndEnabled());
}

// Switches another tree off from inside its own object's switch-off.
class Domino : public ComponentOf<Domino> {
  public:
    // Keeps a bare pointer, so the other object must still exist whenever this one is disabled.
    explicit Domino(SceneObject& next) : next_(&next) {}

  protected:
    void onDisable() override { next_->setActive(false); }

  private:
    SceneObject* next_;
};

TEST(SceneGraph, ATreeSwitchedOffFromAHookFinishesBeforeTheOuterTreeGoesOn) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    TestEngine world;
    Engine& engine = world.engine;
    SceneObject& second = engine.createObject("second");
    second.addComponent<convoy::testing::Probe>(journal, "second", false);
    engine.createObject("second child", &second).addComponent<convoy::testing::Probe>(journal, "2c", false);
    SceneObject& first = engine.createObject("first");
    // Added ahead of the probe on the same object, so its hook runs first and the second tree goes
    // off before the first probe writes anything.
    first.addComponent<Domino>(second);
    first.addComponent<convoy::testing::Probe>(journal, "first", false);
    engine.createObject("first child", &first).addComponent<convoy::testing::Probe>(journal, "1c", false);
    // Drops whatever the setup wrote, leaving only the lines caused by the switch-off.
    journal.clear();

    first.setActive(false);

    // The inner tree finishes, child included, before the outer one goes on. If its work were
    // queued instead, the first object's lines would come ahead of it.
    EXPECT_THAT(journal, ::testing::ElementsAre("second:onDisable", "2c:onDisable", "first:onDisable",
                                                "1c:onDisable"));
}

}  // namespace
}  // namespace convoy::platform
