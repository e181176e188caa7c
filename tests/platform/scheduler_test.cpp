/*
 * Checks when routines, written as coroutines, are resumed and what ends them. A routine runs at
 * once up to its first wait when it is started, and after that only as frames are stepped; small
 * counting or journaling routines make each resumption visible. Most are started on a Host
 * component and so depend on its object, while those started on the engine have no such owner.
 * What a routine gets by reference must live as long as it can still be resumed.
 */
#include "platform/scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using convoy::testing::LogCapture;
using convoy::testing::TestEngine;
using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

// A component that only hosts routines.
class Host : public ComponentOf<Host> {};

// Endless by design: it is ended from outside, and ticks counts the waits completed, not those
// begun.
Routine Count(int& ticks, WaitForSeconds wait) {
    for (;;) {
        co_await wait;
        ++ticks;
    }
}

Routine CountReal(int& ticks, double seconds) {
    for (;;) {
        co_await WaitForSecondsRealtime{seconds};
        ++ticks;
    }
}

Routine CountFrames(int& ticks) {
    for (;;) {
        co_await NextFrame{};
        ++ticks;
    }
}

class RoutinesTest : public ::testing::Test {
  protected:
    // Creates the host on first use, so a test that only needs engine routines has no extra
    // object. Later calls return the same component.
    Host& host() {
        if (host_ == nullptr) host_ = &world.engine.createObject("host").addComponent<Host>();
        return *host_;
    }
    void steps(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) world.engine.step(seconds);
    }

    TestEngine world;

  private:
    Host* host_ = nullptr;
};

struct TimeCase {
    const char* why;
    float timeScale;
    bool realTime;
    int frames;  // of 0.25 s
    int wantTicks;
};

// Each wait is one second and each frame a quarter. Eight frames make 2 s and two ticks; at half
// speed they make 1 s of game time and one tick. Quarters add up exactly in floating point, so
// four frames reach 1.0 and the wait falls due on the fourth.
const TimeCase kTime[] = {
    {"game seconds at normal speed", 1.0f, false, 8, 2},
    {"game seconds at half speed take twice as long", 0.5f, false, 8, 1},
    {"game seconds are frozen at time scale 0", 0.0f, false, 8, 0},
    {"real seconds ignore time scale 0", 0.0f, true, 8, 2},
    {"a wait is due on the frame that reaches it, not one later", 1.0f, false, 4, 1},
};

TEST(Routines, SecondsFollowTheirClock) {
    for (const auto& c : kTime) {
        SCOPED_TRACE(c.why);
        TestEngine fresh;
        Host& owner = fresh.engine.createObject("host").addComponent<Host>();
        fresh.engine.time().setTimeScale(c.timeScale);
        int ticks = 0;
        owner.startRoutine(c.realTime ? CountReal(ticks, 1.0) : Count(ticks, WaitForSeconds{1.0}));
        for (int i = 0; i < c.frames; ++i) fresh.engine.step(0.25);
        EXPECT_EQ(ticks, c.wantTicks);
    }
}

// The routine is started between frames, before the coming frame's routine pass, and that pass
// counts as its next frame: one step gives one tick, three more make four.
TEST_F(RoutinesTest, NextFrameMeansTheNextFrameEvenWhenStartedBeforeThePass) {
    int ticks = 0;
    host().startRoutine(CountFrames(ticks));
    EXPECT_EQ(ticks, 0) << "runs at once only up to its first wait";
    steps(1);
    EXPECT_EQ(ticks, 1);
    steps(3);
    EXPECT_EQ(ticks, 4);
}

Routine Journaled(Journal& journal) {
    journal.push_back("begin");
    co_await NextFrame{};
    journal.push_back("frame");
    co_await AfterLateUpdate{};
    journal.push_back("after-late");
    // The journal holds five lines when this wait begins, so the condition is false. The tween
    // adds the sixth at the end of the frame, and the next routine pass, after update, lets the
    // routine go on.
    co_await WaitUntil{[&journal] { return journal.size() > 5; }};
    journal.push_back("until");
}

// Notes its frame hooks in the same journal as the routine.
class FrameNoter : public ComponentOf<FrameNoter> {
  public:
    explicit FrameNoter(Journal& journal) : journal_(&journal) {}

  protected:
    void update() override { journal_->push_back("update"); }
    void lateUpdate() override { journal_->push_back("lateUpdate"); }

  private:
    Journal* journal_;
};

TEST_F(RoutinesTest, RoutinePassesSitBetweenUpdatesAndAfterLateUpdates) {
    Journal journal;
    world.engine.createObject("noter").addComponent<FrameNoter>(journal);
    world.engine.startRoutine(Journaled(journal));
    // Runs far longer than the two frames, so its setter marks the place of the tween pass in
    // both.
    world.engine.tweens().floatTo([] { return 0.0f; }, [&journal](float) { journal.push_back("tween"); },
                                  1.0f, 10.0f);
    steps(2);
    EXPECT_THAT(journal, ElementsAre("begin", "update", "frame", "lateUpdate", "after-late", "tween",
                                     "update", "until", "lateUpdate", "tween"));
}

Routine WaitFor(RoutineHandle other, bool& resumed) {
    co_await other;
    resumed = true;
}

Routine Finite(int frames, int& ended) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    ++ended;
}

Routine Parent(Journal& journal, int& ended) {
    journal.push_back("parent starts");
    // Awaiting a routine directly starts it as a child, and the parent goes on once the child has
    // ended.
    co_await Finite(2, ended);
    journal.push_back("child done");
}

TEST_F(RoutinesTest, WaitsForAnotherRoutineByHandleOrByStartingIt) {
    int ended = 0;
    bool resumed = false;
    // Started first, this one ends after two frames; the waiter is then resumed without needing a
    // third.
    const RoutineHandle finite = host().startRoutine(Finite(2, ended));
    host().startRoutine(WaitFor(finite, resumed));
    steps(1);
    EXPECT_FALSE(resumed);
    steps(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(resumed) << "resumed in the same pass the other one ended";

    Journal journal;
    host().startRoutine(Parent(journal, ended));
    // Two steps cover the child's two waits exactly, so starting it and returning to the parent
    // cost no extra frame.
    steps(2);
    EXPECT_THAT(journal, ElementsAre("parent starts", "child done"));
}

TEST_F(RoutinesTest, WaitingForARoutineThatAlreadyEndedDoesNotWait) {
    bool resumed = false;
    // An empty handle stands for no running routine, so the wait is over at once and resumed is
    // set before any step.
    host().startRoutine(WaitFor(RoutineHandle{}, resumed));
    EXPECT_TRUE(resumed);
}

TEST_F(RoutinesTest, StoppedByHandleAndHandlesStaySafeAfterwards) {
    int ticks = 0;
    const RoutineHandle handle = host().startRoutine(CountFrames(ticks));
    steps(2);
    host().stopRoutine(handle);
    EXPECT_FALSE(world.engine.routines().isRunning(handle));
    steps(2);
    EXPECT_EQ(ticks, 2);

    // The slot is reused; the old handle must not reach the new routine.
    int other = 0;
    const RoutineHandle reused = host().startRoutine(CountFrames(other));
    host().stopRoutine(handle);
    EXPECT_TRUE(world.engine.routines().isRunning(reused));
    steps(1);
    EXPECT_EQ(other, 1);
}

Routine StopsItself(RoutineScheduler& scheduler, RoutineHandle& self, int& after) {
    co_await NextFrame{};
    scheduler.stop(self);
    ++after;  // the rest of this step still runs; the routine ends at its next wait
    co_await NextFrame{};
    ++after;
}

TEST_F(RoutinesTest, ARoutineMayStopItself) {
    RoutineHandle self;
    int after = 0;
    // The routine takes self by reference because its handle exists only once startRoutine has
    // returned. The first NextFrame delays the read until after this assignment.
    self = host().startRoutine(StopsItself(world.engine.routines(), self, after));
    steps(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.engine.routines().runningCount(), 0u);
}

struct OwnerCase {
    const char* why;
    void (*act)(Host&);
    bool keepsRunning;
};

const OwnerCase kOwners[] = {
    {"owner destroyed", [](Host& h) { h.sceneObject().destroy(); }, false},
    {"owner's object deactivated", [](Host& h) { h.sceneObject().setActive(false); }, false},
    {"an ancestor deactivated",
     [](Host& h) {
         SceneObject& holder = h.engine().createObject("holder");
         // The host is moved under a holder that is still active, so it is the later deactivation
         // of the holder that stops the routine.
         h.sceneObject().setParent(&holder);
         holder.setActive(false);
     },
     false},
    {"only the component disabled", [](Host& h) { h.setEnabled(false); }, true},
};

TEST(Routines, DieWithTheirOwnerButNotWithADisabledComponent) {
    for (const auto& c : kOwners) {
        SCOPED_TRACE(c.why);
        TestEngine fresh;
        Host& owner = fresh.engine.createObject("host").addComponent<Host>();
        int ticks = 0;
        owner.startRoutine(CountFrames(ticks));
        fresh.engine.step(0.1);
        c.act(owner);
        fresh.engine.step(0.1);
        fresh.engine.step(0.1);
        // The first step always ticks. A routine that survives the act ticks in the two later
        // frames too, giving 3; a stopped one stays at 1.
        EXPECT_EQ(ticks, c.keepsRunning ? 3 : 1);
    }
}

// Destroys its neighbour from update, before the routine pass of the same frame.
class Killer : public ComponentOf<Killer> {
  public:
    SceneObject* victim = nullptr;

  protected:
    void update() override {
        if (victim != nullptr) victim->destroy();
        // Cleared so that later frames don't touch an object that has been removed.
        victim = nullptr;
    }
};

TEST_F(RoutinesTest, ARoutineDoesNotRunOnAnObjectDestroyedEarlierInTheFrame) {
    int ticks = 0;
    host().startRoutine(CountFrames(ticks));
    // The update pass comes before the routine pass, so the host is already pending destruction
    // when its routine would have had its first tick.
    world.engine.createObject("killer").addComponent<Killer>().victim = &host().sceneObject();
    steps(1);
    EXPECT_EQ(ticks, 0);
}

TEST_F(RoutinesTest, StartingOnAnInactiveObjectIsRefused) {
    LogCapture log;
    host().sceneObject().setActive(false);
    int ticks = 0;
    // Refusal shows as an empty handle and a log line, not as an exception.
    EXPECT_TRUE(host().startRoutine(CountFrames(ticks)).empty());
    EXPECT_EQ(world.engine.routines().runningCount(), 0u);
    EXPECT_TRUE(log.contains("inactive"));
}

Routine Throws() {
    // Waiting first moves the throw out of startRoutine and into the step of the next frame.
    co_await NextFrame{};
    throw std::runtime_error("broken table");
}

TEST_F(RoutinesTest, AFailureReachesWhoeverSteppedTheFrameAndEndsTheRoutine) {
    host().startRoutine(Throws());
    EXPECT_THROW(steps(1), std::runtime_error);
    EXPECT_EQ(world.engine.routines().runningCount(), 0u);
    // The failed routine is gone, so a further frame runs without throwing again.
    steps(1);
}

TEST(Routines, EngineRoutinesOutliveObjectsAndEndWithTheEngine) {
    int ticks = 0;
    {
        TestEngine fresh;
        fresh.engine.startRoutine(CountFrames(ticks));
        // A null build registers a scene without content; loading it replaces the scene but leaves
        // the engine's routine running.
        fresh.engine.scenes().registerScene("Empty", nullptr);
        fresh.engine.scenes().loadScene("Empty");
        fresh.engine.step(0.1);
        EXPECT_EQ(ticks, 1);
    }
    // Teardown drops the waiting routine without resuming it, so the count stays at 1.
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace convoy::platform
