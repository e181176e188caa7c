/*
 * Checks an object that flies back and forth between two end points and turns round at each. Flyer
 * builds it inactive, sets its ends and random height offsets, and notes the clock at each
 * OnMovingEnd; a test then activates it and reads its position, facing and speed. The first test
 * samples many seeded starts, while the second follows one flight for 40 s and measures the time
 * between turns.
 */
#include "core/fx_moving.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Flyer {
    Flyer() {
        platform::SceneObject& object = tester.engine.createObject("Flyer");
        // Inactive until a test switches it on, so the ends, offsets and callback below are in
        // place before the flight starts.
        object.setActive(false);
        flyer = &object.addComponent<FxMoving>();
        flyer->positionStart = {-3.0f, 2.0f, 0.0f};
        flyer->positionEnd = {3.0f, 2.0f, 0.0f};
        flyer->offsetRandomUp = {0.0f, 0.5f, 0.0f};
        flyer->offsetRandomDown = {0.0f, 1.0f, 0.0f};
        flyer->OnMovingEnd = [this] { turns.push_back(time); };
    }
    void Run(double seconds) {
        // The clock moves on after the step, so a turn is stamped with the time its frame began.
        // The differences between turns are not affected.
        for (double end = time + seconds; time < end; time += kFrame) tester.engine.step(kFrame);
    }
    platform::Vector3 at() const { return flyer->transform().localPosition(); }

    testing::TestServices services;
    testing::TestEngine tester;
    FxMoving* flyer = nullptr;
    std::vector<double> turns;
    double time = 0.0;
};

TEST(FxMoving, StartsAtAnEndFacingTheOtherAtAHeightRoundTheStart) {
    int fromStart = 0;
    for (int run = 0; run < 40; ++run) {
        Flyer flying;
        flying.services.random = platform::Random(static_cast<std::uint64_t>(run));
        flying.flyer->sceneObject().setActive(true);
        const bool towardsEnd = flying.flyer->movingTowardsEnd();
        fromStart += towardsEnd ? 1 : 0;
        EXPECT_FLOAT_EQ(flying.at().x, towardsEnd ? -3.0f : 3.0f);
        // The start height is 2, with up to 1 downwards and 0.5 upwards, which gives 1.0 to 2.5.
        EXPECT_GE(flying.at().y, 1.0f);
        EXPECT_LE(flying.at().y, 2.5f);
        EXPECT_EQ(flying.flyer->transform().localScale().x > 0.0f, towardsEnd);
        EXPECT_GE(flying.flyer->speed(), FxMoving::SlowestSpeed);
        EXPECT_LE(flying.flyer->speed(), FxMoving::FastestSpeed);
    }
    EXPECT_GT(fromStart, 5) << "either end, by chance";
    EXPECT_LT(fromStart, 35);
}

TEST(FxMoving, EachCrossingTakesSixToSevenAndAHalfSecondsAndTurnsAtTheEnds) {
    Flyer flying;
    flying.flyer->sceneObject().setActive(true);
    bool facingEnd = flying.flyer->movingTowardsEnd();
    flying.Run(40.0);
    // Even at 7.5 s a crossing, 40 s holds five whole crossings (37.5 s).
    ASSERT_GE(flying.turns.size(), 5u);
    for (std::size_t turn = 1; turn < flying.turns.size(); ++turn) {
        const double crossing = flying.turns[turn] - flying.turns[turn - 1];
        EXPECT_GE(crossing, 6.0 - 2 * kFrame);
        EXPECT_LE(crossing, 7.5 + 2 * kFrame);
    }
    // Each turn flips the direction, so after an odd number of turns the object faces the other
    // way from its start.
    const bool flips = flying.turns.size() % 2 == 1;
    EXPECT_EQ(flying.flyer->movingTowardsEnd(), flips ? !facingEnd : facingEnd);
    EXPECT_EQ(flying.flyer->transform().localScale().x > 0.0f, flying.flyer->movingTowardsEnd());
    EXPECT_GE(flying.at().x, -3.1f);
    EXPECT_LE(flying.at().x, 3.1f);
}

}  // namespace
}  // namespace convoy
