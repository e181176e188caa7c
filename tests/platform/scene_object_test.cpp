/*
 * Pins down the order in which components receive their hooks as objects are created, switched on
 * or off, copied and destroyed. Two tables drive most of it: one compares the whole journal of a
 * single act, the other only the updates of one frame in which a hook switches objects. Each table
 * case gets a new engine, so no state carries over. The remaining tests cover what a table can't
 * show, such as references, engine teardown and hooks that change the state they are called from.
 */
#include "platform/scene_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using convoy::testing::Probe;
using convoy::testing::TestEngine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// One row of the hook table. The act receives just the engine, so it finds its objects again by
// name.
struct HookCase {
    const char* why;
    // Sets the scene up (journal cleared afterwards), then acts; the journal of the act is compared.
    std::function<void(Engine&, Journal&)> arrange;
    std::function<void(Engine&)> act;
    Journal want;
};

// Skips objects already waiting for destruction and throws when nothing matches, so a mistyped
// name in a table fails the test instead of passing unnoticed. Templates are found too, which the
// copy case relies on.
SceneObject& Named(Engine& engine, const char* name) {
    for (const auto& object : engine.graph().objects()) {
        if (object->name() == name && !object->isDestroyPending()) return *object;
    }
    throw std::logic_error(std::string("no object ") + name);
}

// A component with only the do-nothing per-frame hooks; it keeps the journal for what joins it later.
class Quiet : public ComponentOf<Quiet> {
  public:
    explicit Quiet(Journal& kept) : journal(&kept) {}
    Journal* journal;
};

// Both probes are added to active objects and so wake at once; without a step they have not
// started yet. Their false argument leaves out update and lateUpdate but still reports start.
void ParentAndChild(Engine& engine, Journal& journal) {
    SceneObject& parent = engine.createObject("parent");
    parent.addComponent<Probe>(journal, "p", false);
    engine.createObject("child", &parent).addComponent<Probe>(journal, "c", false);
}

const HookCase kHooks[] = {
    {"first frame: start before update, then lateUpdate",
     [](Engine& e, Journal& j) { e.createObject("a").addComponent<Probe>(j, "a"); },
     [](Engine& e) { e.step(0.1); },
     {"a:start", "a:update", "a:lateUpdate"}},
    {"start runs once; later frames only update",
     [](Engine& e, Journal& j) {
         // The step uses up the one start, and clearing the journal afterwards removes its line,
         // so the second frame shows updates alone.
         e.createObject("a").addComponent<Probe>(j, "a");
         e.step(0.1);
     },
     [](Engine& e) { e.step(0.1); },
     {"a:update", "a:lateUpdate"}},
    {"inactive object: nothing until activated, then awake and onEnable",
     [](Engine& e, Journal& j) {
         SceneObject& a = e.createObject("a");
         // Switched off before the probe is added; on an active object awake and onEnable would
         // run inside addComponent and be cleared with the arrangement.
         a.setActive(false);
         a.addComponent<Probe>(j, "a", false);
     },
     [](Engine& e) { Named(e, "a").setActive(true); },
     {"a:awake", "a:onEnable"}},
    {"deactivating a parent disables its subtree, parent first",
     ParentAndChild,
     [](Engine& e) { Named(e, "parent").setActive(false); },
     {"p:onDisable", "c:onDisable"}},
    {"reactivating enables again without a second awake",
     [](Engine& e, Journal& j) {
         ParentAndChild(e, j);
         Named(e, "parent").setActive(false);
     },
     [](Engine& e) { Named(e, "parent").setActive(true); },
     {"p:onEnable", "c:onEnable"}},
    {"a child that is itself inactive stays quiet when its parent activates",
     [](Engine& e, Journal& j) {
         ParentAndChild(e, j);
         // The child is switched off by itself first, so its own flag stays off when the parent
         // returns and only "p:onEnable" is written.
         Named(e, "child").setActive(false);
         Named(e, "parent").setActive(false);
     },
     [](Engine& e) { Named(e, "parent").setActive(true); },
     {"p:onEnable"}},
    {"disabling the component alone",
     [](Engine& e, Journal& j) { e.createObject("a").addComponent<Probe>(j, "a", false); },
     [](Engine& e) { Named(e, "a").getComponent<Probe>()->setEnabled(false); },
     {"a:onDisable"}},
    {"destroy waits for the end of the frame; the doomed subtree neither starts nor updates",
     ParentAndChild,
     [](Engine& e) {
         // Neither probe has started, and a start would be journaled even with false, so its
         // absence shows that the frame passes over objects due for destruction. The whole subtree
         // is disabled before the first onDestroy.
         Named(e, "parent").destroy();
         e.step(0.1);
     },
     {"p:onDisable", "c:onDisable", "p:onDestroy", "c:onDestroy"}},
    {"destroying an object that never woke runs no onDestroy",
     [](Engine& e, Journal& j) {
         // The probe is added while the object is off, so it never gets awake; with no awake there
         // is neither an onDisable nor an onDestroy to pair with it.
         SceneObject& a = e.createObject("a");
         a.setActive(false);
         a.addComponent<Probe>(j, "a");
     },
     [](Engine& e) {
         Named(e, "a").destroy();
         e.step(0.1);
     },
     {}},
    {"a disabled component wakes with its object but is not enabled or started",
     [](Engine& e, Journal& j) {
         SceneObject& a = e.createObject("a");
         a.setActive(false);
         // Disabled before the object is activated, so activation brings awake alone, and the step
         // that follows adds no start or update.
         a.addComponent<Probe>(j, "a").setEnabled(false);
     },
     [](Engine& e) {
         Named(e, "a").setActive(true);
         e.step(0.1);
     },
     {"a:awake"}},
    {"a component joining an object whose others have only the default hooks still updates",
     [](Engine& e, Journal& j) {
         // Two frames pass while the object has nothing but default hooks. If it were then left
         // out of the passes for good, the probe that joins later would wake but never update.
         e.createObject("a").addComponent<Quiet>(j);
         e.step(0.1);
         e.step(0.1);
     },
     [](Engine& e) {
         // The act is handed no journal, so it takes the one that Quiet kept.
         Journal& j = *Named(e, "a").getComponent<Quiet>()->journal;
         Named(e, "a").addComponent<Probe>(j, "b");
         e.step(0.1);
     },
     {"b:awake", "b:onEnable", "b:start", "b:update", "b:lateUpdate"}},
    {"a copied tree wakes only once complete, parent first",
     [](Engine& e, Journal& j) {
         SceneObject& t = e.createTemplate("t");
         // The template's own lines, if there are any, are cleared before the act, so the four
         // expected lines come from the copy. Each object gets its awake and onEnable together
         // before the next one wakes.
         t.addComponent<Probe>(j, "t", false);
         e.createObject("u", &t).addComponent<Probe>(j, "u", false);
     },
     [](Engine& e) { e.instantiate(Named(e, "t")); },
     {"t:awake", "t:onEnable", "u:awake", "u:onEnable"}},
};

// The journal is declared before the engine in each round because probes write to it during
// teardown, after the comparison is done.
TEST(SceneObjectHooks, FollowTheEngineOrder) {
    for (const auto& c : kHooks) {
        SCOPED_TRACE(c.why);
        Journal journal;
        TestEngine world;
        c.arrange(world.engine, journal);
        journal.clear();
        c.act(world.engine);
        EXPECT_EQ(journal, c.want);
    }
}

TEST(SceneObjectHooks, AddingToAnActiveObjectWakesAndEnablesAtOnce) {
    Journal journal;  // outlives the engine, whose teardown still reports
    TestEngine world;
    world.engine.createObject("a").addComponent<Probe>(journal, "a", false);
    EXPECT_THAT(journal, ElementsAre("a:awake", "a:onEnable"));
}

// Starts a second probe on its own object during update: it starts in the next frame, not this one.
class Spawner : public ComponentOf<Spawner> {
  public:
    explicit Spawner(Journal& journal) : journal_(&journal) {}

  protected:
    void update() override {
        if (spawned_) return;
        spawned_ = true;
        // Creating the object in the middle of the update pass still wakes and enables its probe
        // inside this call; only start is put off.
        engine().createObject("late").addComponent<Probe>(*journal_, "late", false);
    }

  private:
    Journal* journal_;
    bool spawned_ = false;
};

TEST(SceneObjectHooks, ComponentMadeDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the engine, whose teardown still reports
    TestEngine world;
    world.engine.createObject("spawner").addComponent<Spawner>(journal);
    world.engine.step(0.1);
    // Had the probe joined the running frame, "late:start" would already be here. The next frame
    // brings that line alone, since false hides the updates.
    EXPECT_THAT(journal, ElementsAre("late:awake", "late:onEnable"));
    journal.clear();
    world.engine.step(0.1);
    EXPECT_THAT(journal, ElementsAre("late:start"));
}

// Reactivates itself from onDisable: the nested change must win and the cascade must not undo it.
class Stubborn : public ComponentOf<Stubborn> {
  protected:
    void onDisable() override { sceneObject().setActive(true); }
};

// The outer setActive(false) calls onDisable, which calls setActive(true) before the outer call
// has returned. Object flag, hierarchy flag and component must then agree on active, the state
// asked for last.
TEST(SceneObjectHooks, HookThatFlipsActivationBackLeavesAConsistentState) {
    TestEngine world;
    SceneObject& object = world.engine.createObject("stubborn");
    auto& stubborn = object.addComponent<Stubborn>();
    object.setActive(false);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(object.activeInHierarchy());
    EXPECT_TRUE(stubborn.isActiveAndEnabled());
}

TEST(SceneObjectHooks, DestroyedObjectLeavesItsParentAndItsReferencesReadNone) {
    TestEngine world;
    SceneObject& parent = world.engine.createObject("parent");
    SceneObject& child = world.engine.createObject("child", &parent);
    // Taken before the destruction, so it shows both stages: the reference still resolves while
    // the object is pending and reads null once the step has removed it.
    ObjectRef<SceneObject> ref = child.ref();
    child.destroy();
    EXPECT_TRUE(child.isDestroyPending());
    EXPECT_EQ(ref.get(), &child) << "still there until the frame ends";
    world.engine.step(0.1);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THAT(parent.children(), IsEmpty());
}

TEST(SceneObjectHooks, DroppingTheEngineRunsTheLastHooks) {
    Journal journal;
    {
        // The inner scope destroys the engine while the journal lives on to be read.
        TestEngine world;
        world.engine.createObject("a").addComponent<Probe>(journal, "a", false);
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("a:onDisable", "a:onDestroy"));
}

// Finds the other kind of probe during awake: proves a scene build is complete before hooks run.
class Seeker : public ComponentOf<Seeker> {
  public:
    const Probe* found = nullptr;

  protected:
    // The seeker is built before the probe, so an awake run straight from addComponent, as happens
    // outside a scene build, would find nothing and leave found null.
    void awake() override { found = engine().findObjectOfType<Probe>(); }
};

TEST(SceneObjectHooks, SceneBuildIsCompleteBeforeTheFirstAwake) {
    Journal journal;  // outlives the engine, whose teardown still reports
    TestEngine world;
    world.engine.scenes().registerScene("Game", [&journal](Engine& engine) {
        engine.createObject("seeker").addComponent<Seeker>();
        engine.createObject("probe").addComponent<Probe>(journal, "probe", false);
    });
    ASSERT_TRUE(world.engine.scenes().loadScene("Game"));
    const auto* seeker = world.engine.findObjectOfType<Seeker>();
    ASSERT_NE(seeker, nullptr);
    EXPECT_NE(seeker->found, nullptr);
}

// Runs its action in its first update: a hook that switches objects on or off in the middle of a pass.
// Added between frames, it starts and acts in the next one, after the probe on its own object.
class ActsOnce : public ComponentOf<ActsOnce> {
  public:
    explicit ActsOnce(std::function<void(Engine&)> act) : act_(std::move(act)) {}

  protected:
    void update() override {
        // The exchange empties act_ before the action runs, so later updates find nothing to do.
        // The action itself lives in a temporary until the call returns.
        if (act_) std::exchange(act_, {})(engine());
    }

  private:
    std::function<void(Engine&)> act_;
};

struct PassCase {
    const char* why;
    const char* actor;      // whose update acts
    const char* startsOff;  // switched off before the frame, or none
    std::function<void(Engine&)> act;
    Journal want;  // the updates of the frame, in order
};

// Objects are created as a, b, c and updated in that order, so "ahead" means later in the
// alphabet. In the third case the pass has reached c when a is switched on, so a has missed its
// turn and the frame gives b and c.
const PassCase kPasses[] = {
    {"an object switching itself off does not make the pass skip the next one",
     "b",
     nullptr,
     [](Engine& e) { Named(e, "b").setActive(false); },
     {"a:update", "b:update", "c:update"}},
    {"an object switched on ahead of the pass is updated in it",
     "a",
     "c",
     [](Engine& e) { Named(e, "c").setActive(true); },
     {"a:update", "b:update", "c:update"}},
    {"an object switched on behind the pass waits for the next frame",
     "c",
     "a",
     [](Engine& e) { Named(e, "a").setActive(true); },
     {"b:update", "c:update"}},
    {"an object switched off ahead of the pass is not updated",
     "a",
     nullptr,
     [](Engine& e) { Named(e, "c").setActive(false); },
     {"a:update", "b:update"}},
    {"switching an object behind the pass off and on again neither repeats nor skips anyone",
     "b",
     nullptr,
     [](Engine& e) {
         // By now a has had its update and b is acting. Leaving and rejoining must not give a
         // second turn to a or b, nor cost c its own.
         Named(e, "a").setActive(false);
         Named(e, "a").setActive(true);
     },
     {"a:update", "b:update", "c:update"}},
};

// Every case sets up the same three probes, lets them start, and then records one frame in which
// the actor acts.
TEST(SceneObjectHooks, UpdatePassFollowsObjectsSwitchedDuringIt) {
    for (const auto& c : kPasses) {
        SCOPED_TRACE(c.why);
        Journal journal;  // outlives the engine, whose teardown still reports
        TestEngine world;
        for (const char* name : {"a", "b", "c"})
            world.engine.createObject(name).addComponent<Probe>(journal, name);
        world.engine.step(0.1);  // every probe has started
        // Joins after the probe on the same object, so the actor's own update is in the journal
        // before it switches anything, even when it switches itself off.
        Named(world.engine, c.actor).addComponent<ActsOnce>(c.act);
        if (c.startsOff != nullptr) Named(world.engine, c.startsOff).setActive(false);
        journal.clear();
        world.engine.step(0.1);
        Journal updates;
        for (const std::string& line : journal) {
            // Drops the enable, disable and lateUpdate lines that the switching also causes, so
            // the table lists updates only.
            if (line.ends_with(":update")) updates.push_back(line);
        }
        EXPECT_EQ(updates, c.want);
    }
}

}  // namespace
}  // namespace convoy::platform
