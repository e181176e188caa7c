/*
 * Checks how positions, rotation in degrees and scale combine between parent and child objects.
 * Each test builds a small scene in its own TestEngine, sets local values and compares the
 * resulting world values, then goes the other way through inverseTransformPoint, setPosition or
 * setParent. No engine step is run, so results must be current right after each setter.
 */
#include "platform/transform.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace convoy::platform {
namespace {

using convoy::testing::TestEngine;

// Compares each axis with a small tolerance, because rotation goes through sines and cosines that
// leave rounding errors.
void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

struct ChainCase {
    const char* why;
    Vector3 parentPosition;
    float parentRotation;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 wantWorld;
};

// The last row shows the order: (1, 1) scaled by 2 is (2, 2), turned by 180 degrees is (-2, -2),
// moved by 10 is (8, -2). Any other order gives a different point.
const ChainCase kChains[] = {
    {"plain offset", {1, 2, 0}, 0, {1, 1, 1}, {3, 4, 0}, {4, 6, 0}},
    {"parent scale stretches the child's offset", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 5}, {2, 3, 5}},
    {"quarter turn counter-clockwise", {1, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {1, 1, 0}},
    {"scale, then turn, then move", {10, 0, 0}, 180, {2, 2, 1}, {1, 1, 0}, {8, -2, 0}},
};

TEST(Transform, WorldAndLocalAgreeThroughTheParentChain) {
    for (const auto& c : kChains) {
        SCOPED_TRACE(c.why);
        TestEngine world;
        SceneObject& parent = world.engine.createObject("parent");
        parent.transform().setLocalPosition(c.parentPosition);
        parent.transform().setLocalRotation(c.parentRotation);
        parent.transform().setLocalScale(c.parentScale);
        SceneObject& child = world.engine.createObject("child", &parent);
        child.transform().setLocalPosition(c.childLocal);

        ExpectNear(child.transform().position(), c.wantWorld);
        ExpectNear(parent.transform().inverseTransformPoint(c.wantWorld), c.childLocal);
        // Sets a world position under a turned and scaled parent, so a matching local one must be
        // derived.
        child.transform().setPosition({0, 0, 0});
        ExpectNear(child.transform().position(), {0, 0, 0});
    }
}

TEST(Transform, ReparentingKeepsTheWorldPlaceUnlessToldOtherwise) {
    TestEngine world;
    SceneObject& holder = world.engine.createObject("holder");
    holder.transform().setLocalPosition({5, 5, 0});
    holder.transform().setLocalRotation(30);
    holder.transform().setLocalScale({2, 2, 2});
    SceneObject& item = world.engine.createObject("item");
    item.transform().setLocalPosition({1, 2, 0});
    item.transform().setLocalRotation(45);

    // By default the world place is kept, so local values must be recomputed against a holder that
    // is moved, turned and scaled by 2.
    item.setParent(&holder);
    ExpectNear(item.transform().position(), {1, 2, 0});
    EXPECT_NEAR(item.transform().rotation(), 45, 1e-4f);
    ExpectNear(item.transform().lossyScale(), {1, 1, 1});

    // Passing false keeps the local values instead, and without a parent these are the world
    // values.
    item.setParent(nullptr, false);
    EXPECT_EQ(item.parent(), nullptr);
    ExpectNear(item.transform().position(), item.transform().localPosition());
}

TEST(Transform, ZeroScaleMapsBackToTheOriginInsteadOfInfinity) {
    TestEngine world;
    SceneObject& flat = world.engine.createObject("flat");
    flat.transform().setLocalScale({0, 1, 1});
    // Dividing 3 by the zero scale would give infinity; that axis answers 0 while y still maps to
    // 4.
    ExpectNear(flat.transform().inverseTransformPoint({3, 4, 0}), {0, 4, 0});
}

}  // namespace
}  // namespace convoy::platform
