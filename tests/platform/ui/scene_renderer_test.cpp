/*
 * Checks the draw list that SceneRenderer builds from a scene, without painting a pixel. The
 * fixture's helpers create named sprites and interface images, a test arranges them, and build()
 * turns the engine's objects into items. Two readers then look at the result in painter's order,
 * one listing names and the other finding an item's opacity, while the placement tests index the
 * submitted items directly. Together the tests cover order, visibility, fading, camera placement
 * and interface rectangles. Scene changes show up only after another build(), so tests that alter
 * the scene call it again.
 */
#include "platform/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera_rig.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"

namespace convoy::platform {
namespace {

// What each painted item is, in painter's order: the picture name or the text.
std::vector<std::string> Painted(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem* item : list.ordered()) {
        // The shape is a variant whose kinds have different members, so the choice has to be made
        // at compile time: a plain if would not compile for a kind without text or picture. Kinds
        // other than these three add no name.
        std::visit(
            [&](const auto& shape) {
                using Shape = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<Shape, TextItem>) names.push_back(shape.text);
                if constexpr (std::is_same_v<Shape, SpriteItem> || std::is_same_v<Shape, FilledImageItem>)
                    names.push_back(shape.picture);
            },
            item->shape);
    }
    return names;
}

// Returns the opacity of the first painted item with this picture name or text, so names must be
// unique within a test that uses it.
float OpacityOfPainted(const DrawList& list, const std::string& name) {
    for (const DrawItem* item : list.ordered()) {
        const bool match = std::visit(
            [&](const auto& shape) {
                using Shape = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<Shape, TextItem>) return shape.text == name;
                if constexpr (std::is_same_v<Shape, SpriteItem> || std::is_same_v<Shape, FilledImageItem>)
                    return shape.picture == name;
                // Reached for the remaining kinds of shape, and it keeps the return type bool for
                // each of them, as std::visit needs one common type.
                return false;
            },
            item->shape);
        if (match) return OpacityOf(item->shape);
    }
    // ADD_FAILURE records the failure but does not leave the function, so a value must still be
    // returned; -1 cannot be mistaken for one of the opacities expected here.
    ADD_FAILURE() << name << " was not drawn";
    return -1.0f;
}

class SceneRendererTest : public ::testing::Test {
  protected:
    // The picture name doubles as the object's name, and Painted() reports it, so a test can
    // follow an item by one string.
    SceneObject& sprite(const std::string& picture, int order, SceneObject* parent = nullptr) {
        auto& object = world.engine.createObject(picture, parent);
        object.addComponent<SpriteRenderer>(picture, Vec2{1, 1}).sortingOrder = order;
        return object;
    }
    SceneObject& image(const std::string& picture, SceneObject* parent = nullptr) {
        auto& object = world.engine.createObject(picture, parent);
        object.addComponent<UiRect>();
        object.addComponent<UiImage>(picture);
        return object;
    }

    testing::TestEngine world;
    SceneRenderer renderer;
};

// Objects are created in mixed order on purpose: "truck" at 5 comes before "road" at -1, and board
// sprites are made between interface pieces. Sorting order must decide for the board, while "hud"
// is followed by its children before the next root, "toast".
TEST_F(SceneRendererTest, BoardBySortingOrderThenInterfaceInHierarchyOrder) {
    auto& hud = image("hud");
    image("coin-icon", &hud);
    sprite("truck", 5);
    auto& label = world.engine.createObject("coins", &hud);
    label.addComponent<TextLabel>("$12");
    sprite("road", -1);
    auto& damage = world.engine.createObject("damage");
    damage.addComponent<TextLabel>("-40", DrawSpace::World).sortingOrder = 10;
    // A board item that asks for the very top still stays under the interface.
    sprite("flash", SceneRenderer::InterfaceOrder);
    image("toast");

    EXPECT_EQ(
        Painted(renderer.build(world.engine)),
        (std::vector<std::string>{"road", "truck", "-40", "flash", "hud", "coin-icon", "$12", "toast"}));
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledComponentsDrawNothing) {
    auto& panel = image("panel");
    image("inside-panel", &panel);
    sprite("shown", 0);
    sprite("hidden", 0).setActive(false);
    sprite("disabled", 0).getComponent<SpriteRenderer>()->setEnabled(false);

    EXPECT_EQ(Painted(renderer.build(world.engine)),
              (std::vector<std::string>{"shown", "panel", "inside-panel"}));
    // Only the parent is switched off, yet the child must vanish too, and the second build must
    // not carry over items from the first.
    panel.setActive(false);
    EXPECT_EQ(Painted(renderer.build(world.engine)), (std::vector<std::string>{"shown"}));
}

TEST_F(SceneRendererTest, CanvasGroupsFadeEverythingUnderThemAndMultiply) {
    auto& outer = image("outer");
    outer.addComponent<CanvasGroup>().setAlpha(0.5f);
    auto& inner = image("inner", &outer);
    inner.addComponent<CanvasGroup>().setAlpha(0.5f);
    // A picture's own opacity applies to itself and is not passed on. "inner" gets 0.5 × 0.5 × 0.8
    // = 0.2, while its child "bar" gets the two groups alone, 0.5 × 0.5 = 0.25.
    inner.getComponent<UiImage>()->opacity = 0.8f;
    image("bar", &inner);
    image("after-groups");

    const DrawList& list = renderer.build(world.engine);
    EXPECT_FLOAT_EQ(OpacityOfPainted(list, "outer"), 0.5f);
    EXPECT_FLOAT_EQ(OpacityOfPainted(list, "inner"), 0.2f);
    EXPECT_FLOAT_EQ(OpacityOfPainted(list, "bar"), 0.25f);
    EXPECT_FLOAT_EQ(OpacityOfPainted(list, "after-groups"), 1.0f);

    // A disabled group fades nothing; a group at zero hides its whole subtree.
    inner.getComponent<CanvasGroup>()->setEnabled(false);
    EXPECT_FLOAT_EQ(OpacityOfPainted(renderer.build(world.engine), "bar"), 0.5f);
    outer.getComponent<CanvasGroup>()->setAlpha(0.0f);
    EXPECT_EQ(Painted(renderer.build(world.engine)), (std::vector<std::string>{"after-groups"}));
}

TEST_F(SceneRendererTest, BoardItemsArePlacedThroughTheMainCamera) {
    auto& cameraObject = world.engine.createObject("camera");
    cameraObject.addComponent<CameraRig>(8.0f);  // 60 px a unit
    cameraObject.transform().setPosition({1, 0, 0});
    auto& parent = world.engine.createObject("convoy");
    parent.transform().setLocalScale({-2, 1, 1});
    auto& truck = sprite("truck", 0, &parent);
    truck.getComponent<SpriteRenderer>()->size = {1.5f, 1};
    truck.transform().setLocalPosition({-1, 2, 0});  // world (2, 2) under the mirrored parent
    truck.transform().setLocalRotation(30);
    auto& damage = world.engine.createObject("damage");
    damage.addComponent<TextLabel>("-40", DrawSpace::World).fontSize = 20;
    damage.transform().setPosition({1, -1, 0});
    damage.transform().setLocalScale({1, 0.5f, 1});

    const DrawList& list = renderer.build(world.engine);
    // Must be an assertion, because the lines below index into the list.
    ASSERT_EQ(list.submitted().size(), 2u);
    const auto& drawn = std::get<SpriteItem>(list.submitted()[0].shape);
    // The camera stands at x = 1, so world (2, 2) is one unit right of the screen's centre and two
    // above it: 270 + 60 = 330 and 480 - 120 = 360. The width is 1.5 × 2 × 60 = 180; the parent's
    // minus sign goes into flipX, not into the size.
    EXPECT_FLOAT_EQ(drawn.centre.x, 330.0f);
    EXPECT_FLOAT_EQ(drawn.centre.y, 360.0f);
    EXPECT_FLOAT_EQ(drawn.size.x, 180.0f);
    EXPECT_FLOAT_EQ(drawn.size.y, 60.0f);
    EXPECT_TRUE(drawn.flipX) << "a negative scale mirrors";
    EXPECT_FALSE(drawn.flipY);
    EXPECT_FLOAT_EQ(drawn.rotationDegrees, -truck.transform().rotation()) << "screen angles run clockwise";
    const auto& text = std::get<TextItem>(list.submitted()[1].shape);
    EXPECT_FLOAT_EQ(text.position.x, 270.0f);
    // World y = -1 lies one unit below the centre: 480 + 60 = 540. The font size follows the
    // vertical scale, 20 × 0.5 = 10, as the horizontal scale is 1.
    EXPECT_FLOAT_EQ(text.position.y, 540.0f);
    EXPECT_FLOAT_EQ(text.fontSize, 10.0f) << "world texts shrink with their object";
}

TEST_F(SceneRendererTest, InterfaceTextsAndBarsSitInTheirRectangles) {
    auto& bar = image("exp-bar");
    auto& barRect = *bar.getComponent<UiRect>();
    barRect.setAnchor({0, 1});
    barRect.pivot = {0, 1};
    barRect.anchoredPosition = {20, -20};
    // Anchored at the top left with the offset (20, -20), the bar covers 20..220 across and 20..50
    // down, so its centre is (120, 35).
    barRect.size = {200, 30};
    bar.getComponent<UiImage>()->setFillAmount(0.25f);
    struct AlignCase {
        TextAlign align;
        float x;
    };
    for (const AlignCase c :
         {AlignCase{TextAlign::Left, 20}, {TextAlign::Centre, 120}, {TextAlign::Right, 220}}) {
        // The text objects have no UiRect of their own, so they are laid out in the bar's
        // rectangle; alignment picks its left edge, middle or right edge as the text's x.
        auto& text = world.engine.createObject("text", &bar);
        auto& label = text.addComponent<TextLabel>("7/20");
        label.align = c.align;
    }

    const DrawList& list = renderer.build(world.engine);
    ASSERT_EQ(list.submitted().size(), 4u);
    const auto& fill = std::get<FilledImageItem>(list.submitted()[0].shape);
    EXPECT_EQ(fill.centre, (Vec2{120, 35}));
    // The item keeps the full size of the bar; the filled part is carried separately as
    // fillAmount.
    EXPECT_EQ(fill.size, (Vec2{200, 30}));
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.25f);
    const float wantX[] = {20, 120, 220};
    for (int i = 0; i < 3; ++i) {
        // Item 0 is the bar, so the three texts start at index 1, in the order they were created.
        const auto& text = std::get<TextItem>(list.submitted()[static_cast<std::size_t>(i + 1)].shape);
        EXPECT_EQ(text.position, (Vec2{wantX[i], 35})) << "alignment " << i;
    }
}

}  // namespace
}  // namespace convoy::platform
