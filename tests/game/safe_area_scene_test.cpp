#include "game/safe_area_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/banner_overlay.h"
#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_rect.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"
#include "ui/safe_zone_mover.h"

namespace convoy {
namespace {

struct Notch {
    float top;
    float bottom;
    const char* why;
};
// Insets in the game's 960 logical rows.
const Notch kNotches[] = {
    {120.0f * 960.0f / 2340.0f, 34.0f * 960.0f / 2340.0f,
     "a 1080 x 2340 phone's 120-pixel notch and 34-pixel home bar"},
    {60.0f, 40.0f, "the deep notch the driver's screenshots simulate"},
    {90.0f, 40.0f, "one deeper still, shorter than the tallest windows"},
};
// Half a logical pixel of rounding in the layout.
constexpr float kSlack = 0.5f;

bool UnderCutOuts(const platform::SceneObject& object) {
    for (const platform::SceneObject* at = &object; at != nullptr; at = at->parent())
        if (at->getComponent<SimulatedCutOuts>() != nullptr) return true;
    return false;
}

// Every piece of interface, shown or waiting to be shown, that reaches into a cut-out.
std::vector<std::string> IntoTheCutOuts(const platform::Engine& engine) {
    const platform::ScreenRect safe = platform::SafeArea();
    std::vector<std::string> found;
    for (const platform::UiRect* rect :
         engine.findObjectsOfType<platform::UiRect>(platform::FindMode::IncludeInactive)) {
        if (UnderCutOuts(rect->sceneObject())) continue;
        // The tutorial's hand has no place of its own: it stands wherever its target is, once shown.
        if (rect->sceneObject().name() == "Hand" && !rect->sceneObject().activeInHierarchy()) continue;
        const platform::ScreenRect at = rect->screenRect();
        if (at.height <= 0.0f || at.width <= 0.0f) continue;
        if (at.top < safe.top - kSlack || at.top + at.height > safe.top + safe.height + kSlack)
            found.push_back(rect->sceneObject().name() + " at " + std::to_string(at.top) + "+" +
                            std::to_string(at.height));
    }
    return found;
}

bool InWindow(const platform::SceneObject& object) {
    for (const platform::SceneObject* at = &object; at != nullptr; at = at->parent())
        if (at->getComponent<WindowInsidePanel>() != nullptr) return true;
    return false;
}

// Every part of a panel's window that reaches into the banner ad's strip above the safe part's bottom.
std::vector<std::string> IntoTheBannerStrip(const platform::Engine& engine) {
    const platform::ScreenRect safe = platform::SafeArea();
    const float stripTop = safe.top + safe.height - BannerOverlay::BannerHeight();
    std::vector<std::string> found;
    for (const platform::UiRect* rect :
         engine.findObjectsOfType<platform::UiRect>(platform::FindMode::IncludeInactive)) {
        if (!InWindow(rect->sceneObject())) continue;
        const platform::ScreenRect at = rect->screenRect();
        if (at.height > 0.0f && at.top + at.height > stripTop + kSlack)
            found.push_back(rect->sceneObject().name() + " down to " + std::to_string(at.top + at.height));
    }
    return found;
}

// A player past the first lesson, so every panel can open.
class SafeAreaSceneTest : public testing::GameHostFixture {
  protected:
    void SetUp() override { SkipFirstLesson(); }
};

TEST_F(SafeAreaSceneTest, EveryPanelOfANotchedPhoneStaysClearOfItsCutOuts) {
    for (const Notch& notch : kNotches) {
        SCOPED_TRACE(notch.why);
        platform::SimulatedDisplayScope phone(platform::NotchedDisplay(notch.top, notch.bottom));
        StartGame();
        EXPECT_EQ(IntoTheCutOuts(*host.engine()), std::vector<std::string>{});
        EXPECT_EQ(IntoTheBannerStrip(*host.engine()), std::vector<std::string>{});
        host.quit();
    }
}

TEST_F(SafeAreaSceneTest, ANotchAppearingMidGameMovesThePanelsOnceHoweverOftenItIsApplied) {
    for (const Notch& notch : kNotches) {
        SCOPED_TRACE(notch.why);
        StartGame();
        platform::SimulatedDisplayScope phone(platform::NotchedDisplay(notch.top, notch.bottom));
        for (int applied = 0; applied < 3; ++applied) host.applySafeArea();
        EXPECT_EQ(IntoTheCutOuts(*host.engine()), std::vector<std::string>{});
        host.step(3.5);  // the movers' late alignments
        EXPECT_EQ(IntoTheCutOuts(*host.engine()), std::vector<std::string>{});
        EXPECT_EQ(IntoTheBannerStrip(*host.engine()), std::vector<std::string>{});
        host.quit();
    }
}

}  // namespace
}  // namespace convoy
