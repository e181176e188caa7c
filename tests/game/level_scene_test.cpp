/*
 * Builds the level-up panel and the new-vehicle panel in a reward scene and checks their layout
 * once they are open. Each test adds its panel, lets the scene run, opens it, waits out the
 * animation and hands the window to ExpectTextsApartInside, which compares the places of the texts
 * on the screen.
 */
#include "game/level_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/ui_unlock_manager.h"
#include "board/unlock_manager.h"
#include "features/level_player_manager.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "support/fake_ad_networks.h"
#include "support/reward_scene.h"

namespace convoy {
namespace {

using platform::ScreenRect;

// The comparisons are strict, so rectangles that merely touch don't overlap: with one from 0 to 10
// and one from 10 to 20, 10 < 10 is false.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Equal edges count as inside, so a text may fill the window's full width.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// Every text of an open panel has its own place inside the panel's window, and no two share one.
void ExpectTextsApartInside(const platform::SceneObject& window) {
    // The window passed in must have a UiRect of its own, as its frame is what the texts are
    // measured against.
    const ScreenRect frame = window.getComponent<platform::UiRect>()->screenRect();
    std::vector<std::pair<std::string, ScreenRect>> places;
    for (const auto* label : window.getComponentsInChildren<platform::TextLabel>()) {
        const auto* rect = label->getComponent<platform::UiRect>();
        ASSERT_NE(rect, nullptr) << label->sceneObject().name() << " has no place of its own";
        places.emplace_back(label->sceneObject().name(), rect->screenRect());
    }
    // With no labels found, the loops below would pass without looking at anything.
    ASSERT_FALSE(places.empty());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(Inside(places[i].second, frame)) << places[i].first << " leaves the panel";
        // Starting at i + 1 compares each pair once and keeps a text from being set against
        // itself.
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_FALSE(Overlap(places[i].second, places[j].second))
                << places[i].first << " and " << places[j].first << " overlap";
        }
    }
}

class LevelSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::InstallFakeAds(scene.world.engine); }

    testing::RewardScene scene;
};

TEST_F(LevelSceneTest, TheLevelUpPanelSetsItsTextsApart) {
    LevelPlayerManager& panel = AddLevelUpPanel(scene.world.engine);
    scene.Run(0.05);
    panel.Init(2);
    scene.Run(3.0);  // opened and turned over
    ASSERT_TRUE(panel.IsOpen());
    ExpectTextsApartInside(*panel.Parts().board.get());
}

TEST_F(LevelSceneTest, TheNewVehiclePanelSetsItsTextsApart) {
    UnlockManager& unlock = AddUnlockPanel(scene.world.engine);
    scene.Run(0.05);
    unlock.UnlockItemLevel(7);
    scene.Run(1.0);  // revealed
    ASSERT_TRUE(unlock.Panel()->IsOpen());
    const platform::SceneObject* window = nullptr;
    // The loop doesn't stop at the first match, so the last child with a UiRect is taken as the
    // window.
    for (const platform::SceneObject* child : unlock.Panel()->Parts().panel->children()) {
        if (child->getComponent<platform::UiRect>() != nullptr) window = child;
    }
    ASSERT_NE(window, nullptr);
    ExpectTextsApartInside(*window);
    // The picture's name carries the level in two digits, so level 7 gives 07.
    EXPECT_EQ(unlock.Panel()->Parts().picture->picture, "vehicle_07") << "the vehicle shows in the panel";
}

}  // namespace
}  // namespace convoy
