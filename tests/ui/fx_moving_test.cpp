/*
 * Flies one FxMoving component on a test engine and checks how long a crossing takes, that height
 * and speed change from one crossing to the next, and that the starting side is drawn with even
 * chances. Flyer owns the engine, steps it in sixtieths of a second and notes the time of each
 * turn. The tests read either those times or the component's position, speed and direction after
 * single steps. Seeds are fixed, so each run draws the same flights.
 */
#include "ui/fx_moving.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

using platform::Vector3;

constexpr double kFrame = 1.0 / 60.0;

struct Flyer {
    // The handler captures this, so a Flyer must stay where it was built. Run advances elapsed
    // only after the step, so a turn raised during a step is noted with the time at which that
    // frame began.
    explicit Flyer(FxMoving::Path path, std::uint64_t seed = 7) {
        platform::SceneObject& object = world.engine.createObject("Balloon");
        rect = &object.addComponent<platform::UiRect>();
        flyer = &object.addComponent<FxMoving>(path, seed);
        flyer->OnMovingEnd.Add([this] { turns.push_back(elapsed); });
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            world.engine.step(kFrame);
            elapsed += kFrame;
        }
    }

    testing::TestEngine world;
    platform::UiRect* rect = nullptr;
    FxMoving* flyer = nullptr;
    std::vector<double> turns;
    double elapsed = 0.0;
};

// From x = -3 to x = 3 is six units. The base height of 2 may rise by 0.5 or sink by 0.25, so y
// stays within 1.75 to 2.5, and one unit is 60 pixels.
const FxMoving::Path kSixUnits{{-3, 2, 0}, {3, 0, 0}, {0, 0.5f, 0}, {0, 0.25f, 0}, 60.0f};

TEST(FxMoving, EachCrossingOfSixUnitsTakesSixToSevenAndAHalfSecondsAndEndsInATurn) {
    Flyer balloon(kSixUnits);
    balloon.Run(60.0);
    // Even at the slowest allowed 7.5 seconds a crossing, 60 seconds hold 8 of them.
    ASSERT_GE(balloon.turns.size(), 8u);
    // The first crossing starts at a side; the later ones start a little past it, where the last turned.
    double previous = 0.0;
    for (const double turn : balloon.turns) {
        SCOPED_TRACE(turn);
        EXPECT_GE(turn - previous, 6.0 - 0.05);
        EXPECT_LE(turn - previous, 7.5 + kFrame);
        previous = turn;
    }
}

TEST(FxMoving, EveryCrossingFliesAtItsOwnHeightAndSpeedAndThePlaceShowsInPixels) {
    Flyer balloon(kSixUnits);
    // A step of zero length starts the flight without moving it, so the direction read next
    // belongs to the first crossing.
    balloon.world.engine.step(0.0);
    std::vector<float> heights;
    std::vector<float> speeds;
    bool direction = balloon.flyer->Direction();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        balloon.world.engine.step(kFrame);
        const Vector3 at = balloon.flyer->Position();
        ASSERT_GE(at.y, 2.0f - 0.25f);
        ASSERT_LE(at.y, 2.0f + 0.5f);
        ASSERT_GE(balloon.flyer->Speed(), FxMoving::SlowestSpeed);
        ASSERT_LE(balloon.flyer->Speed(), FxMoving::FastestSpeed);
        EXPECT_FLOAT_EQ(balloon.rect->anchoredPosition.x, at.x * 60.0f);
        EXPECT_FLOAT_EQ(balloon.rect->anchoredPosition.y, at.y * 60.0f);
        if (balloon.flyer->Direction() != direction) {
            direction = balloon.flyer->Direction();
            heights.push_back(at.y);
            speeds.push_back(balloon.flyer->Speed());
        }
    }
    ASSERT_GE(heights.size(), 8u);
    EXPECT_NE(heights[0], heights[1]);
    EXPECT_NE(speeds[0], speeds[1]);
}

TEST(FxMoving, EachActivationStartsFromASideDrawnWithEvenChances) {
    int fromStart = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Flyer balloon(kSixUnits, seed);
        balloon.world.engine.step(0.0);
        const float x = balloon.flyer->Position().x;
        ASSERT_TRUE(x == -3.0f || x == 3.0f) << x;
        EXPECT_EQ(balloon.flyer->Direction(), x == -3.0f) << "it flies away from the side it starts at";
        if (x == -3.0f) ++fromStart;
        // Switched off and on again (the balloon taken, then back), it starts a new crossing at a side.
        balloon.Run(2.0);
        balloon.rect->sceneObject().setActive(false);
        balloon.rect->sceneObject().setActive(true);
        const float again = balloon.flyer->Position().x;
        EXPECT_TRUE(again == -3.0f || again == 3.0f) << again;
    }
    // Forty even draws should give about 20 starts at the left; 11 to 29 are accepted.
    EXPECT_GT(fromStart, 10);
    EXPECT_LT(fromStart, 30);
}

}  // namespace
}  // namespace convoy
