/*
 * Drives tweens through whole engine steps and checks where the target is after a known time. A
 * tween is created by the runner, configured through chained calls and then advanced by
 * world.engine.step(); the returned handle can query, complete or kill it. Steps are mostly 0.25
 * s, which binary floating point holds exactly, so expected positions can be worked out by hand
 * with linear easing. The remaining cases cover callbacks, loops, pausing and what happens when
 * the target is destroyed.
 */
#include "platform/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/test_engine.h"

namespace convoy::platform {
namespace {

using convoy::testing::TestEngine;

class TweensTest : public ::testing::Test {
  protected:
    // The reference is taken from the engine, so world must be declared before box: members are
    // initialised in order of declaration.
    TweensTest() : box(world.engine.createObject("box")) {}

    TweenRunner& tweens() { return world.engine.tweens(); }
    // Advances game time by count times seconds; four default steps make one second.
    void steps(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) world.engine.step(seconds);
    }
    float x() const { return box.transform().position().x; }

    TestEngine world;
    SceneObject& box;
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear being first, InOutBack last and the values
    // between them having no gaps. A curve added after InOutBack would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
    }
}

struct EaseCase {
    Ease ease;
    float t, want;
};

// Values follow from the curve formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutSine at
// 0.25 is (1 - cos 45°) / 2 = 0.14645. The two Back rows mirror each other: 1 - 1.08 is about
// -0.08.
const EaseCase kEase[] = {
    {Ease::Linear, 0.25f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::OutBack, 0.7f, 1.08f},  // overshoots the end
    {Ease::InBack, 0.3f, -0.0802f},                                    // pulls back before it goes
};

TEST(Easing, CurvesHaveTheirShape) {
    for (const auto& c : kEase) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 2e-3f);
    }
}

TEST_F(TweensTest, MovesFromWhereTheTargetIsWhenItBegins) {
    box.transform().setPosition({0, 0, 0});
    // The start must be read when the delay ends, not here. Halfway through the play that gives 4
    // + 0.5 * (8 - 4) = 6; a start taken at creation would give 0 + 0.5 * 8 = 4.
    tweens().move(box, {8, 0, 0}, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    box.transform().setPosition({4, 0, 0});  // before the delay ends: this is the start
    steps(2);
    EXPECT_FLOAT_EQ(x(), 4.0f) << "still in the delay";
    steps(2);
    EXPECT_FLOAT_EQ(x(), 6.0f);
    steps(2);
    EXPECT_FLOAT_EQ(x(), 8.0f);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweensTest, MovesLocallyAndScales) {
    SceneObject& holder = world.engine.createObject("holder");
    holder.transform().setLocalPosition({100, 0, 0});
    // Keeps the local values, so under a holder at x = 100 a local target of 2 differs clearly
    // from a world target of 2.
    box.setParent(&holder, false);
    tweens().moveLocal(box, {2, 0, 0}, 0.5f).setEase(Ease::Linear);
    tweens().scale(box, {3, 3, 3}, 0.5f).setEase(Ease::Linear);
    steps(2);
    // Compared exactly: the last step must land on the target itself, not on a rounded value near
    // it.
    EXPECT_EQ(box.transform().localPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(box.transform().localScale(), (Vector3{3, 3, 3}));
}

struct LoopCase {
    const char* why;
    int loops;
    LoopType type;
    int frames;  // of 0.25 s, each play 1 s
    float wantX;
    bool wantActive;
};

// Expected x is the place within the current play of 1 s from 0 to 4. Five frames are 1.25 s, a
// quarter into the second play, so restart gives 1. Six frames are 1.5 s, halfway back for yoyo,
// so 2. A count of -1 has no end: after 41 frames, 10.25 s, the tween is a quarter into its
// eleventh play.
const LoopCase kLoops[] = {
    {"restart jumps back for the second play", 2, LoopType::Restart, 5, 1.0f, true},
    {"yoyo comes back on the second play", 2, LoopType::Yoyo, 6, 2.0f, true},
    {"yoyo with an even count ends at the start", 2, LoopType::Yoyo, 8, 0.0f, false},
    {"yoyo with an odd count ends at the end", 3, LoopType::Yoyo, 12, 4.0f, false},
    {"for ever keeps going", -1, LoopType::Restart, 41, 1.0f, true},
};

TEST(TweenLoops, RepeatAsAsked) {
    for (const auto& c : kLoops) {
        SCOPED_TRACE(c.why);
        TestEngine world;
        SceneObject& box = world.engine.createObject("box");
        Tween tween =
            world.engine.tweens().move(box, {4, 0, 0}, 1.0f).setEase(Ease::Linear).setLoops(c.loops, c.type);
        for (int i = 0; i < c.frames; ++i) world.engine.step(0.25);
        EXPECT_FLOAT_EQ(box.transform().position().x, c.wantX);
        EXPECT_EQ(tween.isActive(), c.wantActive);
    }
}

TEST_F(TweensTest, CompletionCallbackFiresOnceAfterTheLastPlay) {
    int completed = 0;
    // Three plays of 0.5 s end at the sixth step. The ends of the first two plays must stay
    // silent, and the four further steps would expose a repeated call.
    tweens().move(box, {1, 0, 0}, 0.5f).setLoops(3).onComplete([&completed] { ++completed; });
    steps(5);
    EXPECT_EQ(completed, 0);
    steps(1);
    EXPECT_EQ(completed, 1);
    steps(4);
    EXPECT_EQ(completed, 1);
}

struct StopCase {
    const char* why;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*stop)(Tween&);
    float wantX;
    int wantCallbacks;
};

const StopCase kStops[] = {
    {"complete with callbacks jumps to the end and reports", [](Tween& t) { t.complete(true); }, 4.0f, 1},
    {"complete without callbacks jumps to the end quietly", [](Tween& t) { t.complete(false); }, 4.0f, 0},
    {"kill stops where it is, quietly", [](Tween& t) { t.kill(); }, 1.0f, 0},
};

TEST(TweenStops, CompleteVersusKill) {
    for (const auto& c : kStops) {
        SCOPED_TRACE(c.why);
        TestEngine world;
        SceneObject& box = world.engine.createObject("box");
        int callbacks = 0;
        Tween tween =
            world.engine.tweens().move(box, {4, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&callbacks] {
                ++callbacks;
            });
        // Brings x to 1, a quarter of the way to 4, which tells a tween killed in place from one
        // that jumped to its end.
        world.engine.step(0.25);
        c.stop(tween);
        // A further step shows that the stopped tween neither moves the box nor reports late.
        world.engine.step(0.25);
        EXPECT_FLOAT_EQ(box.transform().position().x, c.wantX);
        EXPECT_EQ(callbacks, c.wantCallbacks);
        EXPECT_FALSE(tween.isActive());
        tween.complete(true);  // a finished tween's handle is harmless
        tween.setDelay(1.0f).kill();
        EXPECT_EQ(callbacks, c.wantCallbacks);
    }
}

TEST_F(TweensTest, CompletingDuringTheDelayStillEndsAtTheTarget) {
    box.transform().setPosition({1, 0, 0});
    Tween tween = tweens().move(box, {5, 0, 0}, 1.0f).setDelay(3.0f);
    // The play has not begun, so no start position has been read yet; completing must still put
    // the box on the target, without waiting for a step.
    tween.complete();
    EXPECT_FLOAT_EQ(x(), 5.0f);
}

TEST_F(TweensTest, AnObjectIsTweeningUntilItsLastTweenEnds) {
    SceneObject& other = world.engine.createObject("other");
    EXPECT_FALSE(tweens().isTweening(box));
    tweens().move(box, {1, 0, 0}, 0.5f).setDelay(0.5f);
    tweens().scale(box, {2, 2, 2}, 1.0f);
    tweens().move(other, {1, 0, 0}, 5.0f);
    EXPECT_TRUE(tweens().isTweening(box)) << "a delayed tween counts";
    // 0.75 s have passed. The move needs 0.5 s of delay plus 0.5 s of play and the scale 1.0 s, so
    // the next step ends both.
    steps(3);
    EXPECT_TRUE(tweens().isTweening(box)) << "the scale still runs";
    steps(1);
    EXPECT_FALSE(tweens().isTweening(box));
    EXPECT_TRUE(tweens().isTweening(other));
}

TEST_F(TweensTest, DiesWithItsTargetWithoutItsCallback) {
    bool called = false;
    Tween move = tweens().move(box, {4, 0, 0}, 1.0f).onComplete([&called] { called = true; });
    float faded = 1.0f;
    // A float tween has no object of its own to change; the last argument ties its life to box.
    Tween fade =
        tweens().floatTo([&faded] { return faded; }, [&faded](float v) { faded = v; }, 0.0f, 1.0f, &box);
    steps(1);
    box.destroy();
    // Checked without a step in between, so destroy() itself must end the tweens rather than the
    // next update.
    EXPECT_FALSE(move.isActive()) << "gone as soon as the object is doomed";
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(tweens().move(box, {1, 1, 1}, 1.0f).isActive()) << "refused on a doomed object";
    // Two seconds, longer than either tween would have run, so a callback that was merely
    // postponed would show up.
    steps(8);
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweensTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tweens().floatTo([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).setEase(Ease::Linear);
    tweens()
        .floatTo([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .setEase(Ease::Linear)
        .setUnscaled();
    // With time scale 0 a step adds no game time, so the first value stays 0 while the unscaled
    // one reaches 0.5 after two steps of 0.25 s.
    world.engine.time().setTimeScale(0.0f);
    steps(2);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweensTest, PunchAndShakeSettleBackOnTheStart) {
    box.transform().setLocalPosition({1, 1, 0});
    box.transform().setLocalScale({1, 1, 1});
    tweens().punchScale(box, {0.5f, 0.5f, 0.5f}, 1.0f, 4).setEase(Ease::Linear);
    tweens().shakePosition(box, 1.0f, {0.3f, 0.3f, 0.0f}, 10).setEase(Ease::Linear);
    float widest = 0.0f;
    bool moved = false;
    // Nineteen steps of 0.05 s stop at 0.95 s, just before both effects end, so every sample falls
    // within the motion.
    for (int i = 0; i < 19; ++i) {
        world.engine.step(0.05);
        const Vector3 offset = box.transform().localPosition() - Vector3{1, 1, 0};
        widest = std::max({widest, std::abs(offset.x), std::abs(offset.y)});
        moved = moved || offset.length() > 0.01f;
        EXPECT_LE(box.transform().localScale().x, 1.5f);
        // The shake strength on z is 0, so that axis must stay exactly still.
        EXPECT_EQ(offset.z, 0.0f);
    }
    // Without this, a shake that did nothing would satisfy all the upper bounds.
    EXPECT_TRUE(moved);
    EXPECT_LE(widest, 0.3f + 1e-5f);
    // This 0.25 s step runs past the end at 1 s, after which position and scale must equal their
    // starting values exactly, with no offset left over.
    steps(1);
    EXPECT_EQ(box.transform().localPosition(), (Vector3{1, 1, 0}));
    EXPECT_EQ(box.transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweensTest, CompletingATargetsTweensRunsTheirCallbacksOnlyWhenAsked) {
    int called = 0;
    tweens().move(box, {1, 0, 0}, 1.0f).onComplete([&called] { ++called; });
    tweens().scale(box, {2, 2, 2}, 1.0f).onComplete([&called] { ++called; });
    // Called before any step, so both tweens jump straight from start to target and both callbacks
    // run within the call.
    tweens().completeTweensOf(box, true);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(box.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweensTest, ACallbackMayChainTheNextTween) {
    // The callback adds a tween while the runner is in the middle of its update, so the runner has
    // to tolerate its collection growing there.
    tweens().move(box, {1, 0, 0}, 0.25f).setEase(Ease::Linear).onComplete([this] {
        tweens().move(box, {0, 0, 0}, 0.25f).setEase(Ease::Linear);
    });
    steps(1);
    EXPECT_FLOAT_EQ(x(), 1.0f);
    // The finished tween is gone and the chained one is counted, but x is still 1: a tween added
    // during a step does not move until the next.
    EXPECT_EQ(tweens().activeCount(), 1u);
    steps(1);
    EXPECT_FLOAT_EQ(x(), 0.0f);
}

}  // namespace
}  // namespace convoy::platform
