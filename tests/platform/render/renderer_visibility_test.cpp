/*
 * Checks when sprites count as being on screen and how listeners hear of changes. A table tests
 * the geometry directly against the default camera; the other tests step a whole engine and read a
 * journal of reports. A watched sprite starts as unseen, and each engine step compares its state
 * after the frame's movements, reporting only a change. Reports therefore come from stepping, not
 * from the calls that move or hide something.
 */
#include "platform/render/renderer_visibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/camera_rig.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace convoy::platform {
namespace {

// Through the default camera (8 units above and below the centre) a unit is 60 px and the screen shows x
// from -4.5 to 4.5 and y from -8 to 8.
struct OnScreenCase {
    Vector3 position;
    Vec2 size;
    float rotation;
    bool seen;
    const char* why;
};

// The edges follow from half the size. At x = 4.9 the left side is at 4.4, inside 4.5, while at
// 5.0 it only touches. The bar at -5.5 reaches -5.4 when upright, but turned flat its half length
// of 1.5 brings it to -4.0, past the edge at -4.5.
const OnScreenCase kOnScreen[] = {
    {{0, 0, 0}, {1, 1}, 0, true, "in the middle"},
    {{4.9f, 0, 0}, {1, 1}, 0, true, "centre past the right edge, its left half still on screen"},
    {{5.0f, 0, 0}, {1, 1}, 0, false, "its left side touching the right edge shows nothing"},
    {{0, 8.6f, 0}, {1, 1}, 0, false, "above the top"},
    {{0, -8.4f, 0}, {1, 1}, 0, true, "half a unit below the bottom edge, its top part on screen"},
    {{-5.5f, 0, 0}, {0.2f, 3}, 0, false, "a thin upright bar beside the left edge"},
    {{-5.5f, 0, 0}, {0.2f, 3}, 90, true, "the same bar turned flat reaches in"},
};

TEST(RendererVisibility, ASpriteIsSeenWhileAnyOfItsTurnedBoxIsOnScreen) {
    testing::TestEngine world;
    // One sprite serves all rows, so each row must set size, position and rotation or it would
    // inherit them from the row before.
    auto& object = world.engine.createObject("sprite");
    auto& sprite = object.addComponent<SpriteRenderer>("dot", Vec2{1, 1});
    for (const auto& c : kOnScreen) {
        SCOPED_TRACE(c.why);
        sprite.size = c.size;
        object.transform().setPosition(c.position);
        object.transform().setRotation(c.rotation);
        EXPECT_EQ(OnScreen(sprite, Camera2D()), c.seen);
    }
}

// Notes every report it hears.
class Journal final : public VisibilityListener {
  public:
    // Keeps a pointer to the caller's lines, which must outlive the journal; several journals may
    // share one list to show their common order.
    explicit Journal(std::vector<std::string>& lines, std::string name = "sprite")
        : lines_(&lines), name_(std::move(name)) {}
    void onBecameVisible() override {
        lines_->push_back(name_ + " visible");
        // Runs after the line is written, so reports set off by the hook land behind the one that
        // caused it.
        if (onVisible) onVisible();
    }
    void onBecameInvisible() override {
        lines_->push_back(name_ + " invisible");
        if (onInvisible) onInvisible();
    }

    std::function<void()> onVisible;
    std::function<void()> onInvisible;

  private:
    std::vector<std::string>* lines_;
    std::string name_;
};

class RendererVisibilityTest : public ::testing::Test {
  protected:
    SpriteRenderer& AddSprite(const char* name, Vector3 at) {
        auto& object = engine().createObject(name);
        object.transform().setPosition(at);
        return object.addComponent<SpriteRenderer>("dot", Vec2{1, 1});
    }
    void Watch(SpriteRenderer& sprite, Journal& listener) {
        // Hands over a reference object obtained from the scene object, not the bare sprite, as a
        // sprite may be destroyed while it is watched.
        engine().visibility().watch(sprite.sceneObject().refTo<const SpriteRenderer>(sprite), listener);
    }
    Engine& engine() { return world.engine; }
    void Step() { engine().step(1.0 / 60.0); }

    testing::TestEngine world;
    std::vector<std::string> lines;
};

TEST_F(RendererVisibilityTest, EachChangeIsReportedOnceAfterTheFramesMovements) {
    SpriteRenderer& sprite = AddSprite("car", {0, 0, 0});
    Journal journal(lines);
    Watch(sprite, journal);
    EXPECT_TRUE(lines.empty()) << "nothing before the engine's pass";

    Step();
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"sprite visible"})) << "on screen from the first pass, once";

    // A tween moving it out in this very frame counts: the pass comes after the tweens.
    engine().tweens().move(sprite.sceneObject(), {9, 0, 0}, 0.01f);
    // One step lasts about 0.0167 s, longer than the 0.01 s tween, so the sprite is already at x =
    // 9, well past the edge, when this step looks.
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"sprite visible", "sprite invisible"}));
    Step();
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(RendererVisibilityTest, HidingTheSpriteOrItsObjectOrMovingTheCameraCountsAsLeavingTheView) {
    SpriteRenderer& sprite = AddSprite("car", {0, 0, 0});
    auto& camera = engine().createObject("camera");
    // Uses the same half height as the default camera, so only the later move changes the view.
    camera.addComponent<CameraRig>(8.0f);
    Journal journal(lines);
    Watch(sprite, journal);
    Step();

    // Each change gets its own step; switching off and on again between two passes would leave
    // nothing to report.
    sprite.setEnabled(false);
    Step();
    sprite.setEnabled(true);
    Step();
    sprite.sceneObject().setActive(false);
    Step();
    sprite.sceneObject().setActive(true);
    Step();
    // The view now spans y from 12 to 28, leaving the sprite at 0 far below it.
    camera.transform().setPosition({0, 20, 0});
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"sprite visible", "sprite invisible", "sprite visible",
                                               "sprite invisible", "sprite visible", "sprite invisible"}));

    // The sprite is already unseen, so its destruction adds no report. Bringing the camera back
    // would show it again if it were still there.
    sprite.sceneObject().destroy();
    Step();
    camera.transform().setPosition({0, 0, 0});
    Step();
    EXPECT_EQ(lines.size(), 6u) << "a destroyed sprite is never seen again";
}

TEST_F(RendererVisibilityTest, ListenersMayStopOrStartWatchingFromInsideThePass) {
    SpriteRenderer& first = AddSprite("first", {0, 0, 0});
    SpriteRenderer& second = AddSprite("second", {1, 0, 0});
    SpriteRenderer& late = AddSprite("late", {2, 0, 0});
    Journal a(lines, "first");
    Journal b(lines, "second");
    Journal c(lines, "late");
    // The first to hear takes the second off the list and puts a third on: the second hears nothing, and
    // the third, new and unseen, hears of itself at once or at the next pass.
    a.onVisible = [&] {
        engine().visibility().unwatch(b);
        Watch(late, c);
        // The listener also drops itself in the middle of its own report, which the pass has to
        // survive.
        engine().visibility().unwatch(a);
    };
    Watch(first, a);
    Watch(second, b);
    Step();
    // The second step allows for the late listener being heard only in the pass after it was
    // added.
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"first visible", "late visible"}));
    EXPECT_FALSE(engine().visibility().watching(a));
    EXPECT_FALSE(engine().visibility().watching(b));
    EXPECT_TRUE(engine().visibility().watching(c));

    // Watching again moves the listener to the other sprite and starts it unseen.
    Watch(first, c);
    Step();
    // The name belongs to the journal, not the sprite, so the report still says late although it
    // now follows the first sprite. Three lines in all prove it was told again after the move.
    EXPECT_EQ(lines.back(), "late visible");
    EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
}  // namespace convoy::platform
