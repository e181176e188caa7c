/*
 * Feeds touches in screen pixels to a TouchRouter and checks who receives them: the button, the
 * board or nobody. A table drives most cases: RouteWorld builds the same small scene with one
 * change, the touches are routed in order, and the clicks and the board's notes are compared with
 * the row. The owner is settled by the touch that goes down and lasts until that finger lifts, so
 * the order of events matters. Separate tests cover a moved camera and a button destroyed while
 * pressed.
 */
#include "platform/ui/touch_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera_rig.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"

namespace convoy::platform {
namespace {

// The board: writes what it hears as "down x,y" in world units.
class BoardProbe : public ComponentOf<BoardProbe>, public WorldTouchListener {
  public:
    // Keeps a pointer to the caller's vector, so the notes can be read without going through the
    // component; the vector has to exist for as long as touches arrive.
    explicit BoardProbe(std::vector<std::string>& heard) : heard_(&heard) {}
    void onTouchDown(Vec2 world) override { note("down", world); }
    void onTouchMove(Vec2 world) override { note("move", world); }
    void onTouchUp(Vec2 world) override { note("up", world); }

  private:
    // The casts cut towards zero, so expected notes are whole units: the point (330, 180) is (330
    // - 270) / 60 = 1 across and (480 - 180) / 60 = 5 up, written "1,5". A coordinate of 0.5 or
    // -0.5 would read 0.
    void note(const char* phase, Vec2 at) {
        heard_->push_back(std::string(phase) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                          std::to_string(static_cast<int>(at.y)));
    }
    std::vector<std::string>* heard_;
};

TouchEvent Down(float x, float y) { return {TouchPhase::Down, {x, y}}; }
TouchEvent Move(float x, float y) { return {TouchPhase::Move, {x, y}}; }
TouchEvent Up(float x, float y) { return {TouchPhase::Up, {x, y}}; }

// Each value names one departure from the plain scene, which RouteWorld's constructor applies. A
// new value needs a branch there as well as a row in kRoutes, or it behaves like Plain.
enum class Setup {
    Plain,
    ButtonNotInteractable,
    GroupNotInteractable,
    GroupLetsTouchesThrough,
    GroupFadedOut,
    ButtonHidden,
    PanelOverButton,
    DecorationOverButton,
    NoBoard,
};

// The clicks are the total after all the touches, and the board list must match in full and in
// order, so an empty list states that the board heard nothing.
struct RouteCase {
    Setup setup;
    std::vector<TouchEvent> touches;
    int clicks;
    std::vector<std::string> board;
    const char* why;
};

// The camera shows 8 units above and below (0, 0): 60 px a unit, the screen's centre is the origin. The
// button covers 220..320 across and 430..530 down, around the centre.
const RouteCase kRoutes[] = {
    {Setup::Plain, {Down(270, 480), Up(275, 485)}, 1, {}, "down and up on the button clicks"},
    {Setup::Plain,
     {Down(270, 480), Move(400, 480), Move(280, 480), Up(280, 480)},
     1,
     {},
     "sliding off and back before lifting still clicks; the board hears nothing"},
    {Setup::Plain, {Down(270, 480), Up(400, 480)}, 0, {}, "lifting outside the button does not click"},
    {Setup::Plain,
     {Down(270, 180), Move(330, 180), Up(270, 480)},
     0,
     {"down 0,5", "move 1,5", "up 0,0"},
     "a touch that began on the board stays there, even when it lifts over the button"},
    {Setup::Plain,
     {Down(270, 180), Down(270, 480), Up(270, 480), Up(270, 180)},
     0,
     {"down 0,5", "up 0,0"},
     "a second finger is ignored; the first finger's lift ends the touch"},
    {Setup::Plain,
     {Move(270, 480), Up(270, 480), Down(270, 480), Up(270, 480)},
     1,
     {},
     "moves and lifts with no finger down are ignored"},
    {Setup::ButtonNotInteractable,
     {Down(270, 480), Up(270, 480)},
     0,
     {},
     "a non-interactable button swallows the touch: the board behind it hears nothing"},
    {Setup::GroupNotInteractable,
     {Down(270, 480), Up(270, 480)},
     0,
     {},
     "a non-interactable group disables its buttons but still covers the board"},
    {Setup::GroupLetsTouchesThrough,
     {Down(270, 480), Up(270, 480)},
     0,
     {"down 0,0", "up 0,0"},
     "a group that does not block touches lets them fall through to the board"},
    {Setup::GroupFadedOut,
     {Down(270, 480), Up(270, 480)},
     0,
     {"down 0,0", "up 0,0"},
     "a faded-out panel is not there for fingers"},
    {Setup::ButtonHidden,
     {Down(270, 480), Up(270, 480)},
     0,
     {"down 0,0", "up 0,0"},
     "an inactive button is not there for fingers"},
    {Setup::PanelOverButton,
     {Down(270, 480), Up(270, 480)},
     0,
     {},
     "a panel drawn over the button catches the touch first"},
    {Setup::DecorationOverButton,
     {Down(270, 480), Up(270, 480)},
     1,
     {},
     "a decoration that does not catch touches lets the button under it be pressed"},
    {Setup::NoBoard, {Down(270, 180), Up(270, 480)}, 0, {}, "with no board listening a touch goes nowhere"},
};

// A camera, the board, and a "buy" button inside a canvas group, changed as the case says.
struct RouteWorld {
    explicit RouteWorld(Setup setup) {
        engine.createObject("camera").addComponent<CameraRig>(8.0f);
        // Without the probe the scene has no listener for world touches, which is the whole
        // difference in the NoBoard case.
        if (setup != Setup::NoBoard) engine.createObject("board").addComponent<BoardProbe>(heard);
        auto& panel = engine.createObject("panel");
        auto& group = panel.addComponent<CanvasGroup>();
        auto& buttonObject = engine.createObject("buy", &panel);
        // The rectangle is left at its defaults, which give the centred 100 by 100 area that the
        // touch positions in kRoutes rely on.
        buttonObject.addComponent<UiRect>();
        auto& button = buttonObject.addComponent<Button>("buy");
        // The handler captures this, so a RouteWorld must stay at one address while its button can
        // be clicked.
        button.addOnClick([this] { ++clicks; });
        if (setup == Setup::ButtonNotInteractable) button.setInteractable(false);
        if (setup == Setup::GroupNotInteractable) group.interactable = false;
        if (setup == Setup::GroupLetsTouchesThrough) group.blocksTouches = false;
        if (setup == Setup::GroupFadedOut) group.setAlpha(0.0f);
        if (setup == Setup::ButtonHidden) buttonObject.setActive(false);
        if (setup == Setup::PanelOverButton || setup == Setup::DecorationOverButton) {
            // The cover is a root object created after the panel, so it lies above the button. At
            // 300 by 300 around the centre it spans 120..420 across and 330..630 down, hiding the
            // button completely. The two cases differ only in catchesTouches.
            auto& cover = engine.createObject("cover");
            cover.addComponent<UiRect>().size = {300, 300};
            cover.addComponent<UiImage>(Color{0, 0, 0, 128}).catchesTouches = setup == Setup::PanelOverButton;
        }
    }

    testing::TestEngine world;
    // Bound to the engine inside world, so it must be declared after world: members are
    // initialised in the order of their declaration.
    Engine& engine = world.engine;
    std::vector<std::string> heard;
    int clicks = 0;
};

TEST(TouchRouter, RoutesEachTouchToOneOwner) {
    for (const auto& c : kRoutes) {
        SCOPED_TRACE(c.why);
        // A new scene and a new router for each row keep clicks, notes and a held touch from
        // leaking into the next case.
        RouteWorld scene(c.setup);
        TouchRouter router;
        for (const auto& touch : c.touches) router.route(scene.engine, touch);
        EXPECT_EQ(scene.clicks, c.clicks);
        EXPECT_EQ(scene.heard, c.board);
        EXPECT_EQ(router.owner(), TouchRouter::Owner::None) << "every touch has ended";
    }
}

TEST(TouchRouter, WorldPointsFollowTheCamera) {
    RouteWorld scene(Setup::Plain);
    scene.engine.findObjectOfType<CameraRig>()->transform().setPosition({3, -2, 0});
    TouchRouter router;
    // (330, 120) is 1 unit right of the screen's centre and 6 above it. With the camera at (3, -2)
    // that makes world (4, 4). The point lies above the button, so the board gets the touch.
    router.route(scene.engine, Down(330, 120));
    router.route(scene.engine, Up(330, 120));
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"down 4,4", "up 4,4"}));
}

TEST(TouchRouter, AButtonDestroyedUnderTheFingerDoesNotClick) {
    RouteWorld scene(Setup::Plain);
    TouchRouter router;
    router.route(scene.engine, Down(270, 480));
    EXPECT_EQ(router.owner(), TouchRouter::Owner::Button);
    // The router still counts the button as the touch's owner at this point. A frame then passes
    // before the finger lifts, so the lift has to cope with an owner that has been destroyed.
    scene.engine.findObjectOfType<Button>()->sceneObject().destroy();
    scene.engine.step(0.016);
    router.route(scene.engine, Up(270, 480));
    EXPECT_EQ(scene.clicks, 0);
    // The touch must end even though its button is gone; an owner left in place would hold up the
    // next touch.
    EXPECT_EQ(router.owner(), TouchRouter::Owner::None);
}

}  // namespace
}  // namespace convoy::platform
