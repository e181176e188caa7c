/*
 * Feeds FramePacer invented clock readings, so no real time passes, and checks the seconds it
 * tells the caller to wait before a frame runs. Each table row plays its steps in order through
 * one fresh pacer, because an answer depends on the frames before it. The second test changes the
 * rate in mid-run.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace convoy::platform {
namespace {

struct Step {
    double now;
    double wait;
};

struct PacerCase {
    int framesPerSecond;
    std::vector<Step> steps;
    const char* why;
};

// Traced at 10 frames a second, a beat of 0.1: after a frame at 0, the one at 0.13 missed its slot
// at 0.1 and runs at once, but the next slot stays at 0.2, so 0.17 waits 0.03. A frame at 0.35 is
// over a beat late, so slots count from there: the next is 0.45 and 0.36 waits 0.09.
const PacerCase kCases[] = {
    {10, {{5.0, 0.0}, {5.02, 0.08}, {5.1, 0.1}}, "early frames wait for their slot on the beat"},
    {10, {{0.0, 0.0}, {0.13, 0.0}, {0.17, 0.03}}, "a slightly late frame runs at once and the beat holds"},
    {10, {{0.0, 0.0}, {0.35, 0.0}, {0.36, 0.09}}, "a frame more than a beat late starts a new beat, no rush"},
    {30, {{1.0, 0.0}, {1.0, 1.0 / 30}, {1.0, 2.0 / 30}}, "frames that take no time are spread out"},
};

TEST(FramePacer, WaitsOnAFixedBeat) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        FramePacer pacer(c.framesPerSecond);
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step.now);
            EXPECT_NEAR(pacer.waitBeforeFrame(step.now), step.wait, 1e-9);
        }
    }
}

TEST(FramePacer, ChangingTheRateRestartsTheBeat) {
    FramePacer pacer(60);
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60);
    pacer.waitBeforeFrame(0.0);
    pacer.setTarget(30);
    EXPECT_EQ(pacer.target(), 30);
    // Had the old beat survived the change, this frame would wait for the slot at 1/60 instead of
    // running at once.
    EXPECT_DOUBLE_EQ(pacer.waitBeforeFrame(0.001), 0.0);
    EXPECT_NEAR(pacer.waitBeforeFrame(0.001), 1.0 / 30, 1e-9);
    pacer.setTarget(0);
    EXPECT_EQ(pacer.target(), 1) << "a rate below one frame a second is a slide show, not a stop";
}

}  // namespace
}  // namespace convoy::platform
