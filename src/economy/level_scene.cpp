/*
 * Builds the object trees of the level-up and unlock panels and hands references to their pieces
 * to the components that run them. Each panel function creates its objects, collects the
 * references in a parts struct and moves that struct into a component. AddLevelAndRewards puts
 * both panels into the scene along with the objects of the action and ad score managers.
 */
#include "economy/level_scene.h"

#include <string>

#include "ads/ad_networks_manager_score.h"
#include "board/ui_unlock_manager.h"
#include "board/unlock_manager.h"
#include "economy/game_action_manager.h"
#include "economy/level_player_manager.h"

namespace convoy {
namespace {

using platform::SceneObject;

// The engine is taken from the parent, so the helpers below need only the parent to add to the
// tree.
SceneObject& Child(SceneObject& parent, std::string name) {
    return parent.engine().createObject(std::move(name), &parent);
}

platform::ObjectRef<platform::Label> AddLabel(SceneObject& parent, std::string name) {
    SceneObject& object = Child(parent, std::move(name));
    return object.refTo(object.addComponent<platform::Label>());
}

// The name is used twice, for the object and for the button component, so it is copied into the
// first and moved only into the second.
platform::ObjectRef<platform::Button> AddButton(SceneObject& parent, std::string name) {
    SceneObject& object = Child(parent, name);
    return object.refTo(object.addComponent<platform::Button>(std::move(name)));
}

}  // namespace

LevelPlayerManager& AddLevelUpPanel(platform::Engine& engine) {
    SceneObject& root = engine.createObject("LevelPlayerManager");
    SceneObject& hub = Child(root, "LevelUpPanel");
    SceneObject& board = Child(hub, "Board");
    LevelUpPanelParts parts;
    parts.transform_hub = hub.ref();
    parts.board = board.ref();
    parts.button_double_reward = AddButton(board, "levelup.double");
    parts.button_close = AddButton(board, "levelup.close");
    parts.rotation_level = Child(board, "Rotation").ref();
    parts.text_level = AddLabel(board, "Level");
    parts.text_diamond_reward = AddLabel(board, "DiamondReward");
    parts.text_coin_reward = AddLabel(board, "CoinReward");
    parts.label_level_up = AddLabel(board, "LabelLevelUp");
    parts.label_here_your_reward = AddLabel(board, "LabelReward");
    // This label hangs under the button's own object and not under the board, so the button has to
    // be created before it.
    parts.label_revenue_from_ads = AddLabel(parts.button_double_reward->sceneObject(), "LabelDouble");
    parts.rotation_level->setActive(false);
    // The struct is moved into the component here, so every part must be filled in and every use
    // of parts finished before this line.
    return root.addComponent<LevelPlayerManager>(std::move(parts));
}

UnlockManager& AddUnlockPanel(platform::Engine& engine) {
    SceneObject& root = engine.createObject("UnlockManager");
    // The view stays active while its panel hides, so its reveal can start before the panel shows.
    SceneObject& view_object = Child(root, "UIUnlockManager");
    SceneObject& panel = Child(view_object, "UnlockPanel");
    UnlockPanelParts parts;
    parts.panel = panel.ref();
    // Each bar is an outer object with a Fill inside, and the part refers to the Fill, so a change
    // made through it leaves the outer object alone.
    parts.bar_earning = Child(Child(panel, "BarEarning"), "Fill").ref();
    parts.bar_speed = Child(Child(panel, "BarSpeed"), "Fill").ref();
    parts.bar_damage = Child(Child(panel, "BarDamage"), "Fill").ref();
    parts.text_name = AddLabel(panel, "Name");
    parts.text_level = AddLabel(panel, "Level");
    parts.text_earning = AddLabel(panel, "Earning");
    parts.text_damage = AddLabel(panel, "Damage");
    parts.text_reward = AddLabel(panel, "Reward");
    parts.label_unlocked = AddLabel(panel, "LabelUnlocked");
    parts.label_speed = AddLabel(panel, "LabelSpeed");
    parts.label_earning = AddLabel(panel, "LabelEarning");
    parts.picture = Child(panel, "Picture").ref();
    parts.button_close = AddButton(panel, "unlock.close");
    parts.button_double_reward = AddButton(panel, "unlock.double");
    parts.label_double_reward = AddLabel(parts.button_double_reward->sceneObject(), "LabelDouble");
    // The view takes the parts and sits on view_object, the parent of the panel. It must exist
    // before the UnlockManager on the root, which is given a reference to it.
    auto& view = view_object.addComponent<UIUnlockManager>(std::move(parts));
    return root.addComponent<UnlockManager>(view_object.refTo(view));
}

void AddLevelAndRewards(platform::Engine& engine) {
    engine.createObject("GameActionManager").addComponent<GameActionManager>();
    engine.createObject("AdNetworksManagerScore").addComponent<AdNetworksManagerScore>();
    AddLevelUpPanel(engine);
    AddUnlockPanel(engine);
}

}  // namespace convoy
