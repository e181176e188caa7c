/*
 * Builds the level-up panel and the new-vehicle panel as trees of scene objects and hands
 * references to their parts to the components that run them. Each builder works downwards from a
 * root object through a shade to the board, collecting references in a parts struct as it goes.
 * The component is added last and takes the struct by move, so every reference has to be filled
 * before that line. The helpers make the buttons and amount rows that both panels share.
 */
#include "game/level_scene.h"

#include <string>

#include "board/ui_unlock_manager.h"
#include "board/unlock_manager.h"
#include "core/panel_layout.h"
#include "core/ui_rotate.h"
#include "economy/game_action_manager.h"
#include "features/level_player_manager.h"
#include "game/panel_widgets.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;
using namespace panel_widgets;

// Both boards have this size and their rows are placed by hand against it. In the unlock panel the
// reward row ends 477 below the top and the double button begins at 512, so a board more than 35
// shorter would make them overlap.
constexpr Vec2 kPanelSize{420.0f, 600.0f};
constexpr Vec2 kWideButton{260.0f, 72.0f};
constexpr Vec2 kCloseButton{56.0f, 56.0f};
constexpr Vec2 kRewardIcon{44.0f, 44.0f};

// A picture the panel's manager makes pressable when it wakes.
platform::ObjectRef<platform::Button> AddButton(SceneObject& parent, std::string name, std::string picture,
                                                Vec2 anchor, Vec2 position, Vec2 size) {
    // The name is copied here because the button takes it two lines below; moving it already would
    // leave the button without a dependable name.
    SceneObject& object = Element(parent, name, anchor, kCentre, position, size);
    Picture(object, std::move(picture));
    return object.refTo(object.addComponent<platform::Button>(std::move(name)));
}

// The wide button that doubles the reward, its promise written on it.
platform::ObjectRef<platform::Button> AddDoubleButton(SceneObject& window, std::string name,
                                                      platform::ObjectRef<platform::Label>& label) {
    // One call fills two fields of a parts struct: the button is the result and its label comes
    // back through the reference argument.
    auto button = AddButton(window, std::move(name), "button_green", kBottom, {0.0f, 52.0f}, kWideButton);
    SceneObject& face = button->sceneObject();
    // The icon spans 14 to 54 from the button's left edge. The label, 190 wide and centred 22
    // right of the middle, spans 57 to 247 of the 260, so the two stay 3 apart.
    Picture(Element(face, "Icon", kLeft, kCentre, {34.0f, 2.0f}, {40.0f, 40.0f}), "currency_ads");
    label = AddText(face, "LabelDouble", kCentre, {22.0f, 2.0f}, {190.0f, 60.0f}, 20.0f, platform::kWhite);
    return button;
}

// An amount beside its picture, the pair centred on `position` below the top of its parent.
platform::ObjectRef<platform::Label> AddAmount(SceneObject& parent, std::string name, std::string icon,
                                               Vec2 position) {
    // The row's 180 is the icon's 44, a gap of 8 and the amount's 128. Changing one of them
    // without the others puts the pair off centre.
    SceneObject& row = Element(parent, std::move(name), kTop, kCentre, position, {180.0f, 50.0f});
    Picture(Element(row, "Icon", kLeft, kCentre, {kRewardIcon.x / 2.0f, 0.0f}, kRewardIcon), std::move(icon));
    SceneObject& amount = Element(row, "Amount", kLeft, kLeft, {kRewardIcon.x + 8.0f, 0.0f}, {128.0f, 44.0f});
    return amount.refTo(Text(amount, 30.0f, kGold, true, platform::TextAlign::Left));
}

}  // namespace

// The manager sits on the root and the visible panel is a child of it, so switching the panel off
// leaves the manager's own object active.
LevelPlayerManager& AddLevelUpPanel(platform::Engine& engine) {
    SceneObject& root = engine.createObject("LevelPlayerManager");
    SceneObject& hub = Shade(root, "LevelUpPanel");
    SceneObject& board = Element(hub, "Board", kCentre, kCentre, {0.0f, 20.0f}, kPanelSize);
    Picture(board, "panel");
    LevelUpPanelParts parts;
    parts.transform_hub = hub.ref();
    parts.board = board.ref();
    parts.label_level_up =
        AddText(board, "LabelLevelUp", kTop, {0.0f, -52.0f}, {360.0f, 56.0f}, 42.0f, kGold);
    // The level turns over on a star, a burst spinning behind it.
    SceneObject& rotation = Element(board, "Rotation", kTop, kCentre, {0.0f, -190.0f}, {230.0f, 230.0f});
    Picture(rotation, "fx_level_up");
    parts.rotation_level = rotation.ref();
    // The star shares the burst's centre and is made after it, the order that keeps the burst
    // behind. At 150 against 230 it leaves 40 of the burst showing on each side.
    SceneObject& star = Element(board, "Star", kTop, kCentre, {0.0f, -190.0f}, {150.0f, 150.0f});
    Picture(star, "star");
    parts.text_level = AddText(star, "Level", kCentre, {0.0f, -4.0f}, {120.0f, 60.0f}, 44.0f, kStarInk);
    parts.label_here_your_reward =
        AddText(board, "LabelReward", kTop, {0.0f, -320.0f}, {360.0f, 36.0f}, 24.0f, kSlate);
    // The two amounts are 180 wide and centred 95 either side of the middle, which leaves a gap of
    // 10 between them.
    parts.text_diamond_reward = AddAmount(board, "DiamondReward", "diamond", {-95.0f, -385.0f});
    parts.text_coin_reward = AddAmount(board, "CoinReward", "coin", {95.0f, -385.0f});
    parts.button_double_reward = AddDoubleButton(board, "levelup.double", parts.label_revenue_from_ads);
    parts.button_close =
        AddButton(board, "levelup.close", "button_close", kTopRight, {-20.0f, -20.0f}, kCloseButton);
    // The burst starts switched off, so only the star shows here until something activates it.
    rotation.setActive(false);
    // The rewards fly to the HUD's hubs, asked for as they are paid.
    return root.addComponent<LevelPlayerManager>(std::move(parts));
}

// Two components share the work: the view holds the panel's parts, and the manager on the root
// holds a reference to the view.
UnlockManager& AddUnlockPanel(platform::Engine& engine) {
    SceneObject& root = engine.createObject("UnlockManager");
    // The view stays active while its panel hides, so its reveal can start before the panel shows.
    SceneObject& view_object = engine.createObject("UIUnlockManager", &root);
    SceneObject& panel = Shade(view_object, "UnlockPanel");
    SceneObject& window = Element(panel, "Window", kCentre, kCentre, {0.0f, 20.0f}, kPanelSize);
    Picture(window, "panel");
    UnlockPanelParts parts;
    parts.panel = panel.ref();
    parts.label_unlocked =
        AddText(window, "LabelUnlocked", kTop, {0.0f, -48.0f}, {360.0f, 50.0f}, 38.0f, kGold);
    parts.text_name = AddText(window, "Name", kTop, {0.0f, -92.0f}, {360.0f, 36.0f}, 28.0f, kSlate);
    SceneObject& glow = Element(window, "Glow", kTop, kCentre, {0.0f, -190.0f}, {200.0f, 200.0f});
    Picture(glow, "fx_sunshine");
    glow.addComponent<UIRotate>();
    SceneObject& picture = Element(window, "Picture", kTop, kCentre, {0.0f, -190.0f}, {150.0f, 150.0f});
    parts.picture = picture.refTo(Picture(picture, ""));
    // The level's right edge lies 110 left of the middle and the glow's left edge 100, so the text
    // stays clear of the glow.
    parts.text_level = AddText(window, "Level", kTop, {-150.0f, -140.0f}, {80.0f, 30.0f}, 22.0f, kSlate);
    parts.text_earning = AddText(window, "Earning", kTop, {0.0f, -292.0f}, {360.0f, 32.0f}, 24.0f, kSlate);
    // Each call returns the name's label and writes the fill image into its last argument. The
    // rows are 34 apart and 30 high, which leaves 4 between them.
    parts.label_earning = AddBar(window, "BarEarning", "coin", -334.0f, parts.bar_earning);
    parts.label_speed = AddBar(window, "BarSpeed", "icon_speed_up", -368.0f, parts.bar_speed);
    parts.label_damage = AddBar(window, "BarDamage", "fx_hit", -402.0f, parts.bar_damage);
    parts.text_reward = AddAmount(window, "Reward", "coin", {0.0f, -452.0f});
    parts.button_double_reward = AddDoubleButton(window, "unlock.double", parts.label_double_reward);
    parts.button_close =
        AddButton(window, "unlock.close", "button_close", kTopRight, {-20.0f, -20.0f}, kCloseButton);
    // The view comes before the manager, whose constructor needs the reference to it. The parts
    // are moved away here and must not be read afterwards.
    auto& view = view_object.addComponent<UIUnlockManager>(std::move(parts));
    return root.addComponent<UnlockManager>(view_object.refTo(view));
}

void AddLevelAndRewards(platform::Engine& engine) {
    engine.createObject("GameActionManager").addComponent<GameActionManager>();
    AddLevelUpPanel(engine);
    AddUnlockPanel(engine);
}

}  // namespace convoy
