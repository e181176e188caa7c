#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace convoy::platform {
namespace {

struct AnchorCase {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 size;
    ScreenRect want;
    const char* why;
};

// On the 540×960 screen: anchors from the bottom left, y up; the answer is top-left, y down.
const AnchorCase kAnchors[] = {
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}, "centred"},
    {{0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, 20},
     {100, 50},
     {230, 435, 100, 50},
     "offsets move right and up"},
    {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {80, 40}, {0, 0, 80, 40}, "top-left corner, pivot at its own top left"},
    {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {80, 40}, {455, 915, 80, 40}, "bottom-right corner, pulled inwards"},
    {{0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -30},
     {0, 120},
     {0, 30, 540, 120},
     "top bar stretched across, moved down by its offset"},
    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}, "stretched edge to edge"},
    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 500, 920}, "stretched with a margin"},
    {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {0, 900, 540, 60}, "bottom strip"},
};

TEST(UiRect, AnchorsInsideTheScreen) {
    testing::TestEngine world;
    auto& object = world.engine.createObject("panel");
    auto& rect = object.addComponent<UiRect>();
    for (const auto& c : kAnchors) {
        SCOPED_TRACE(c.why);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.size = c.size;
        EXPECT_EQ(rect.screenRect(), c.want);
    }
}

TEST(UiRect, ChildrenAnchorInsideTheirParentAndFollowItsScale) {
    testing::TestEngine world;
    auto& panel = world.engine.createObject("panel");
    auto& panelRect = panel.addComponent<UiRect>();
    panelRect.size = {200, 100};  // centred: 170..370 across, 430..530 down
    // A plain object between them does not break the chain.
    auto& holder = world.engine.createObject("holder", &panel);
    auto& badge = world.engine.createObject("badge", &holder);
    auto& badgeRect = badge.addComponent<UiRect>();
    badgeRect.setAnchor({1, 1});
    badgeRect.pivot = {1, 1};
    badgeRect.size = {20, 10};
    EXPECT_EQ(badgeRect.screenRect(), (ScreenRect{350, 430, 20, 10}));

    // Popping the panel in from half size shrinks it about its centre, children with it.
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(panelRect.screenRect(), (ScreenRect{220, 455, 100, 50}));
    EXPECT_EQ(badgeRect.screenRect(), (ScreenRect{310, 455, 10, 5}));
    EXPECT_EQ(badgeRect.screenScale(), (Vec2{0.5f, 0.5f}));

    // Scaled to nothing it has no area, and nothing divides by zero.
    panel.transform().setLocalScale({0, 0, 1});
    EXPECT_EQ(badgeRect.screenRect(), (ScreenRect{270, 480, 0, 0}));
}

}  // namespace
}  // namespace convoy::platform
