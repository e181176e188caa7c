/*
 * Checks that TriggerCollider reports enter and exit once per contact, from the physics pass of an
 * engine step. The fixture's listeners write lines such as "deathBox enter rock" into a journal; a
 * test moves or removes objects, calls frame() to step and collect the lines, or taken() to see
 * what was reported without a step. The order of the lines is part of what is checked. Later tests
 * change things from inside a handler, where an object may leave or a subscription end while a
 * report is still under way.
 */
#include "platform/physics/trigger_collider.h"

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

constexpr double kFrame = 1.0 / 60;
// The centre of the death box, which covers x -5 to 5 and y -5.5 to -4.5; kOutside lies ten units
// above it.
const Vector2 kInside{0, -5};
const Vector2 kOutside{0, 5};

// A death box at the bottom that writes what it hears into a journal.
class TriggerTest : public ::testing::Test {
  protected:
    // Creates the area through the engine, so deathBox_ has to be declared after t_, which must
    // exist by then.
    TriggerTest() : deathBox_(makeTrigger("deathBox", kInside)) {}

    // Builds an area that reports under its own name. TriggerCollider only relays, so the object
    // also needs a collider marked as a trigger.
    TriggerCollider& makeTrigger(const std::string& name, Vector2 at, Vector2 size = {10, 1}) {
        SceneObject& area = engine().createObject(name);
        area.transform().setPosition({at.x, at.y, 0});
        area.addComponent<BoxCollider2D>(size).setTrigger(true);
        auto& trigger = area.addComponent<TriggerCollider>();
        listen(trigger, name);
        return trigger;
    }
    // The name is captured by copy because the handlers outlive the caller's string.
    void listen(TriggerCollider& trigger, const std::string& name) {
        trigger.enterEvent().add([this, name](Collider2D& other) { note(name + " enter " + nameOf(other)); });
        trigger.exitEvent().add([this, name](Collider2D& other) { note(name + " exit " + nameOf(other)); });
    }
    // Places the body before adding the circle, so the collider joins the world where the test
    // wants it.
    Rigidbody2D& enemy(const std::string& name, Vector2 at) {
        SceneObject& object = engine().createObject(name);
        object.setTag("Enemy");
        auto& body = object.addComponent<Rigidbody2D>();
        body.setPosition(at);
        object.addComponent<CircleCollider2D>(0.5f);
        return body;
    }
    std::vector<std::string> frame() {
        engine().step(kFrame);
        return taken();
    }
    // Empties the journal as it reads it, so an expectation covers just the lines written since
    // the last look.
    std::vector<std::string> taken() { return std::exchange(journal_, {}); }
    void note(std::string line) { journal_.push_back(std::move(line)); }
    static std::string nameOf(const Collider2D& collider) { return collider.sceneObject().name(); }

    Engine& engine() { return t_.engine; }
    TriggerCollider& deathBox() { return deathBox_; }

  private:
    // Before the engine: its teardown may still report exits.
    std::vector<std::string> journal_;
    // Members are destroyed in reverse order, so the journal is still there while the engine shuts
    // down and its handlers write.
    TestEngine t_;
    TriggerCollider& deathBox_;
};

// A move through the body reaches queries at once, but contacts are compared once per step.
// Staying inside gives no further line, and coming back after an exit counts as a new contact.
TEST_F(TriggerTest, EnterOncePerContactAndExitWhenItEnds) {
    Rigidbody2D& rock = enemy("rock", kOutside);
    EXPECT_THAT(frame(), IsEmpty());
    rock.setPosition(kInside);
    EXPECT_THAT(taken(), IsEmpty()) << "contacts wait for the physics pass";
    EXPECT_THAT(frame(), ElementsAre("deathBox enter rock"));
    EXPECT_THAT(frame(), IsEmpty());
    rock.setPosition(kInside + Vector2{1, 0});
    EXPECT_THAT(frame(), IsEmpty()) << "moving within the area is the same contact";
    rock.setPosition(kOutside);
    EXPECT_THAT(frame(), ElementsAre("deathBox exit rock"));
    EXPECT_THAT(frame(), IsEmpty());
    rock.setPosition(kInside);
    EXPECT_THAT(frame(), ElementsAre("deathBox enter rock"));
}

// Moves its object into the death box by transform in lateUpdate, as a renderer pass would.
class LateMover : public ComponentOf<LateMover> {
  protected:
    void lateUpdate() override { transform().setPosition({kInside.x, kInside.y, 0}); }
};

// The line arrives in the very frame of the move, so the physics pass must run after lateUpdate
// and pick up transforms first; otherwise the enter would come a frame later.
TEST_F(TriggerTest, PassSeesMovesMadeEarlierInTheSameFrame) {
    Rigidbody2D& virus = enemy("virus", kOutside);
    virus.sceneObject().addComponent<LateMover>();
    EXPECT_THAT(frame(), ElementsAre("deathBox enter virus"));
}

// Disabling or deactivating reports the exit inside that very call. A destroy is carried out with
// the frame, so its exit comes with the next step.
TEST_F(TriggerTest, ColliderLeavingTheWorldEndsItsContacts) {
    struct Case {
        const char* why;
        std::function<void(SceneObject&)> leave;
        std::vector<std::string> atOnce;
        std::vector<std::string> atTheNextPass;
    };
    const Case cases[] = {
        {"collider disabled",
         [](SceneObject& o) { o.getComponent<Collider2D>()->setEnabled(false); },
         {"deathBox exit virus"},
         {}},
        {"back to its pool", [](SceneObject& o) { o.setActive(false); }, {"deathBox exit virus"}, {}},
        {"destroyed", [](SceneObject& o) { o.destroy(); }, {}, {"deathBox exit virus"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A checked reference, because in the destroyed row the object is gone by the time the
        // test asks for it again.
        const ObjectRef<SceneObject> virus = enemy("virus", kInside).sceneObject().ref();
        ASSERT_THAT(frame(), ElementsAre("deathBox enter virus"));
        c.leave(*virus.get());
        EXPECT_EQ(taken(), c.atOnce);
        EXPECT_EQ(frame(), c.atTheNextPass);
        EXPECT_THAT(frame(), IsEmpty());
        // Clears away the survivors for the next row. They have already left the world, so
        // destroying them reports nothing.
        if (virus) virus->destroy();
        EXPECT_THAT(frame(), IsEmpty());
    }
}

// The rock was inside when the area went, yet neither moving it out nor deactivating it yields an
// exit: the contact ended silently with its trigger.
TEST_F(TriggerTest, DestroyedTriggerReportsNothingMore) {
    Rigidbody2D& rock = enemy("rock", kInside);
    ASSERT_THAT(frame(), ElementsAre("deathBox enter rock"));
    deathBox().sceneObject().destroy();
    rock.setPosition(kOutside);
    EXPECT_THAT(frame(), IsEmpty());
    rock.sceneObject().setActive(false);
    EXPECT_THAT(taken(), IsEmpty());
}

// The boss does not move, but is reported again on the area's return, so leaving the world makes
// the trigger forget its contacts.
TEST_F(TriggerTest, TriggerThatLeavesReportsNothingUntilItReturns) {
    enemy("boss", kInside);
    ASSERT_THAT(frame(), ElementsAre("deathBox enter boss"));
    deathBox().sceneObject().setActive(false);
    EXPECT_THAT(taken(), IsEmpty());
    EXPECT_THAT(frame(), IsEmpty());
    deathBox().sceneObject().setActive(true);
    EXPECT_THAT(frame(), ElementsAre("deathBox enter boss"));
}

// Beside the death box, touching an enemy on the box's right edge but not the box itself.
const Vector2 kOnTheEdge{5.2f, -5};
// At a width of 2 the alarm covers x 5.5 to 7.5, half a unit clear of the death box. An enemy of
// radius 0.5 at x 5.2 covers 4.7 to 5.7 and touches both.
const Vector2 kAlarm{6.5f, -5};

// A pair of areas gives two lines, one from either side. Areas report in the order they were made,
// and so do the contacts within one area.
TEST_F(TriggerTest, AreasThatOverlapHearOfEachOther) {
    makeTrigger("alarm", kAlarm, {2, 1});
    EXPECT_THAT(frame(), IsEmpty());
    makeTrigger("overlap", kOnTheEdge, {1, 1});
    EXPECT_THAT(frame(), ElementsAre("deathBox enter overlap", "alarm enter overlap",
                                     "overlap enter deathBox", "overlap enter alarm"));
}

TEST_F(TriggerTest, EnemyReturnedToItsPoolByTheEnterHandler) {
    makeTrigger("alarm", kAlarm, {2, 1});
    Rigidbody2D& trap = enemy("trap", kOnTheEdge);
    // Added after the journal's listener, so the enter is written first; the exit is then written
    // from inside setActive, while the enter report is still running.
    deathBox().enterEvent().add([](Collider2D& other) { other.sceneObject().setActive(false); });
    // The death box hears of it and lets it go; the alarm, next in line, never hears of it at all.
    EXPECT_THAT(frame(), ElementsAre("deathBox enter trap", "deathBox exit trap"));
    EXPECT_THAT(frame(), IsEmpty());
    // The first round must leave no half-ended contact behind, or this return would not be
    // reported as an enter.
    trap.sceneObject().setActive(true);
    EXPECT_THAT(frame(), ElementsAre("deathBox enter trap", "deathBox exit trap"));
}

TEST_F(TriggerTest, EnemyDestroyedByTheEnterHandlerIsNotReportedAgain) {
    makeTrigger("alarm", kAlarm, {2, 1});
    enemy("trap", kOnTheEdge);
    // The destroy takes effect later in the frame, but the alarm must already skip the enemy,
    // although its collider still overlaps the alarm.
    deathBox().enterEvent().add([](Collider2D& other) { other.sceneObject().destroy(); });
    // It leaves the world with the frame's destroys, and the death box hears of that before the frame ends.
    EXPECT_THAT(frame(), ElementsAre("deathBox enter trap", "deathBox exit trap"));
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(TriggerTest, SubscribersComeAndGo) {
    Rigidbody2D& rock = enemy("rock", kOutside);
    int late = 0;
    TriggerSubscription lateOne = TriggerSubscription::None;
    // The handler captures once by reference and reads it when the rock enters, after add has
    // returned and filled it in.
    const TriggerSubscription once = deathBox().enterEvent().add([&](Collider2D&) {
        note("once");
        // Removes the handler that is running, which must not disturb the rest of the report.
        deathBox().enterEvent().remove(once);
        lateOne = deathBox().enterEvent().add([&late](Collider2D&) { ++late; });
    });
    // An empty handler is not stored and gets None, the value that stands for no subscription.
    EXPECT_EQ(deathBox().enterEvent().add(nullptr), TriggerSubscription::None);

    rock.setPosition(kInside);
    EXPECT_THAT(frame(), ElementsAre("deathBox enter rock", "once"));
    EXPECT_EQ(late, 0) << "a handler added during a report waits for the next one";
    rock.setPosition(kOutside);
    frame();
    rock.setPosition(kInside);
    EXPECT_THAT(frame(), ElementsAre("deathBox enter rock"));
    // The second entry reaches the late handler, while "once" is missing from the journal because
    // it removed itself during the first.
    EXPECT_EQ(late, 1);
    // The third entry must leave the count at 1, which shows that the number handed out during a
    // report is valid for removal.
    deathBox().enterEvent().remove(lateOne);
    rock.setPosition(kOutside);
    frame();
    rock.setPosition(kInside);
    frame();
    EXPECT_EQ(late, 1);
}

// One area has the relay but no subscribers, the other a trigger collider with no relay. The rock
// touches both and then leaves, and so does the quiet area, so enter and exit are each tried with
// nobody listening.
TEST_F(TriggerTest, WithoutSubscribersOrRelayNothingHappens) {
    SceneObject& quiet = engine().createObject("quiet");
    quiet.transform().setPosition({kOutside.x, kOutside.y, 0});
    quiet.addComponent<BoxCollider2D>().setTrigger(true);
    quiet.addComponent<TriggerCollider>();
    SceneObject& bare = engine().createObject("bare");
    bare.transform().setPosition({kOutside.x, kOutside.y, 0});
    bare.addComponent<BoxCollider2D>().setTrigger(true);
    Rigidbody2D& rock = enemy("rock", kOutside);
    EXPECT_THAT(frame(), IsEmpty());
    rock.sceneObject().setActive(false);
    quiet.setActive(false);
    EXPECT_THAT(frame(), IsEmpty());
}

// The circle overlaps the box of its own object, and such a pair is left out of the contacts.
TEST_F(TriggerTest, OwnCollidersDoNotTriggerTheirArea) {
    deathBox().sceneObject().addComponent<CircleCollider2D>(1.0f);
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(TriggerTest, CopiedTriggerStartsWithoutSubscribers) {
    SceneObject& copy = engine().instantiate(deathBox().sceneObject());
    copy.setName("copy");
    // Switches the original off so that it cannot write lines itself. Copied handlers would still
    // carry the name "deathBox" and show up in the journal, so an empty frame proves there are
    // none, and the count of 1 proves that the copy does report.
    deathBox().sceneObject().setActive(false);
    int heard = 0;
    copy.getComponent<TriggerCollider>()->enterEvent().add([&heard](Collider2D&) { ++heard; });
    enemy("rock", kInside);
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace convoy::platform
