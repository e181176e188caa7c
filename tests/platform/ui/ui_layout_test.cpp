/*
 * Checks the helpers that build interface pieces in one call. The first test compares the screen
 * rectangles of placed elements, covers and strips with worked answers; the second presses a
 * picture button and follows the click to a method of a component on the owner object.
 */
#include "platform/ui/ui_layout.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"

namespace convoy::platform::layout {
namespace {

// The object must have a UiRect, as the pointer is used without a check.
ScreenRect Placed(const SceneObject& object) { return object.getComponent<UiRect>()->screenRect(); }

// On the 540×960 screen, answers top-left and y down.
TEST(UiLayout, PiecesLandWhereTheirAnchorsPivotsAndInsetsSay) {
    testing::TestEngine world;
    SceneObject& screen = world.engine.createObject("Screen");
    screen.addComponent<UiRect>().stretchToParent();

    // The piece's top right corner sits 10 left of and 20 below the screen's: x = 540 - 10 - 100 =
    // 430, y = 20.
    EXPECT_EQ(Placed(Element(screen, "Corner", kTopRight, kTopRight, {-10.0f, -20.0f}, {100.0f, 50.0f})),
              (ScreenRect{430.0f, 20.0f, 100.0f, 50.0f}));
    // The pivot is the piece's top edge, so that edge hangs from the screen's bottom raised by
    // 100: y = 960 - 100 = 860.
    EXPECT_EQ(Placed(Element(screen, "Hanging", kBottom, kTop, {0.0f, 100.0f}, {200.0f, 40.0f})),
              (ScreenRect{170.0f, 860.0f, 200.0f, 40.0f}));
    EXPECT_EQ(Placed(Cover(screen, "Inset", 3.0f)), (ScreenRect{3.0f, 3.0f, 534.0f, 954.0f}));
    EXPECT_EQ(Placed(Strip(screen, "TopBar", 1.0f, 112.0f)), (ScreenRect{0.0f, 0.0f, 540.0f, 112.0f}));
    EXPECT_EQ(Placed(Strip(screen, "BottomBar", 0.0f, 96.0f)), (ScreenRect{0.0f, 864.0f, 540.0f, 96.0f}));
}

class Counter : public ComponentOf<Counter> {
  public:
    void Count() { ++count; }
    int count = 0;
};

TEST(UiLayout, APressableButtonRunsItsHandlerOnTheOwnersControllerAndNothingWithoutOne) {
    testing::TestEngine world;
    SceneObject& owner = world.engine.createObject("Owner");
    owner.addComponent<UiRect>().stretchToParent();
    SceneObject& face = PictureButton(owner, "owner.count", "button_green", kCentre, kCentre, {},
                                      {100.0f, 60.0f}, owner, &Counter::Count);
    EXPECT_TRUE(face.getComponent<UiImage>()->catchesTouches);
    Button& button = *face.getComponent<Button>();
    EXPECT_EQ(button.name(), "owner.count");

    button.click();  // no controller yet: nothing to run
    auto& counter = owner.addComponent<Counter>();
    // The same button now finds the Counter added after it was made, so the component is looked up
    // at the click, not when the button is built.
    button.click();
    EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace convoy::platform::layout
