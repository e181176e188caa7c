/*
 * Assembles the template objects for the board and lists the pool recipes that refer to them. Each
 * Make function creates one template, adds its components and sets the draw order, leaving
 * whatever depends on a particular cell or level to be filled in at placement. The cell is the
 * only one with child parts; they start hidden. BoardPoolRecipes ties the pooled templates to
 * their pool ids and counts, while the cell stays outside the pools.
 */
#include "board/board_templates.h"

#include <string_view>

#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "board/node_grid_component.h"
#include "combat/weapon_behaviour.h"
#include "core/draw_order.h"
#include "core/floating_texts.h"
#include "core/panel_layout.h"
#include "core/pool_component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"

namespace convoy {
namespace {

using platform::SpriteRenderer;
using platform::Vec2;

// Seconds a one-shot effect shows before it goes back to its pool.
constexpr float kSunshineLifetime = 1.0f;
// A full board of one level, and a couple more while a merge is under way.
constexpr int kVehiclesPerLevel = 2;
constexpr int kBoxes = 4;
constexpr int kStars = 3;
constexpr int kSunshines = 2;
constexpr int kRaiseGolds = 6;

constexpr Vec2 kStarSize{0.7f, 0.7f};
constexpr float kRaiseGoldFont = 30.0f;

// Parts of a cell, as shares of the cell's size.
constexpr float kGhostShare = 0.9f;
// Larger than the cell so that a rim shows: a cell 1 unit wide gets an outline of 1.08, which
// stands out 0.04 on each side.
constexpr float kOutlineShare = 1.08f;
constexpr float kLockShare = 0.45f;
constexpr float kBadgeShare = 0.34f;
// The badge sits in the cell's top-left corner, over the vehicle.
constexpr float kBadgeInset = 0.33f;
// The ghost of a lifted vehicle: its own picture, white and faint.
constexpr float kGhostOpacity = 0.4f;
// The away marker darkens the cell.
constexpr platform::Color kAwayTint{40, 48, 60, 255};
constexpr float kAwayOpacity = 0.6f;

Vec2 Share(Vec2 size, float share) { return {size.x * share, size.y * share}; }

// Adds an inactive child with its own sprite. The returned renderer lets the caller set tint,
// opacity or position for the parts that need them. The part names come from NodeGridComponent's
// constants, so both sides have to keep using the same ones.
SpriteRenderer& AddHiddenPart(platform::Engine& engine, platform::SceneObject& cell, std::string_view name,
                              std::string picture, Vec2 size, int order) {
    platform::SceneObject& part = engine.createObject(std::string(name), &cell);
    part.setActive(false);
    auto& sprite = part.addComponent<SpriteRenderer>(std::move(picture), size);
    sprite.sortingOrder = order;
    return sprite;
}

// Placed and sized by the board when it puts the node in a cell.
void AddNodeSprite(platform::SceneObject& node) {
    node.addComponent<SpriteRenderer>().sortingOrder = DrawOrder::Node;
}

}  // namespace

platform::SceneObject& MakeCellTemplate(platform::Engine& engine, Vec2 cellSize) {
    platform::SceneObject& cell = engine.createTemplate("Cell");
    cell.addComponent<NodeGridComponent>();
    cell.addComponent<SpriteRenderer>("cell", cellSize).sortingOrder = DrawOrder::Cell;
    AddHiddenPart(engine, cell, NodeGridComponent::IconItemPart, "", Share(cellSize, kGhostShare),
                  DrawOrder::CellGhost)
        .opacity = kGhostOpacity;
    // The away marker is the cell's own picture at full size, tinted and partly transparent, so it
    // covers the cell exactly and lets it show through.
    SpriteRenderer& away =
        AddHiddenPart(engine, cell, NodeGridComponent::IconBackPart, "cell", cellSize, DrawOrder::CellMarker);
    away.tint = kAwayTint;
    away.opacity = kAwayOpacity;
    AddHiddenPart(engine, cell, NodeGridComponent::OutlinePart, "cell_outline",
                  Share(cellSize, kOutlineShare), DrawOrder::CellOutline);
    AddHiddenPart(engine, cell, NodeGridComponent::LockPart, "currency_lock", Share(cellSize, kLockShare),
                  DrawOrder::CellMarker);
    SpriteRenderer& badge = AddHiddenPart(engine, cell, NodeGridComponent::LevelPart, "",
                                          Share(cellSize, kBadgeShare), DrawOrder::LevelBadge);
    // For a cell of size 1 the badge's centre lies 0.33 left and 0.33 up. Half the badge is 0.17,
    // so its outer edges meet the cell's edges at 0.5. Changing the share or the inset alone
    // breaks that fit.
    badge.transform().setLocalPosition({-cellSize.x * kBadgeInset, cellSize.y * kBadgeInset, 0.0f});
    return cell;
}

// Nothing here depends on the level, which is why one function can serve the recipe of every
// vehicle level below.
platform::SceneObject& MakeVehicleTemplate(platform::Engine& engine) {
    platform::SceneObject& vehicle = engine.createTemplate("Vehicle");
    vehicle.addComponent<BasePlaneComponent>();
    AddNodeSprite(vehicle);
    MountWeapon(engine, vehicle);
    return vehicle;
}

platform::SceneObject& MakeBoxTemplate(platform::Engine& engine) {
    platform::SceneObject& box = engine.createTemplate("Box");
    box.addComponent<BoxBehaviour>();
    AddNodeSprite(box);
    return box;
}

// Unlike the sunshine, the star gets no PoolComponent and so no lifetime here: how long it shows
// depends on its flight.
platform::SceneObject& MakeStarTemplate(platform::Engine& engine) {
    platform::SceneObject& star = engine.createTemplate("StarExp");
    star.addComponent<SpriteRenderer>("star", kStarSize).sortingOrder = DrawOrder::Star;
    return star;
}

platform::SceneObject& MakeSunshineTemplate(platform::Engine& engine) {
    platform::SceneObject& sunshine = engine.createTemplate("Sunshine");
    // The lifetime matches BoardEffects::SunshineTurnTime, so one turn fills the time the effect
    // shows. Changing one without the other would cut the turn short or leave the picture standing
    // still.
    sunshine.addComponent<PoolComponent>(PoolEnums::PoolId::FxSunshine, kSunshineLifetime);
    // Sized to the cell it shines behind when it is placed.
    sunshine.addComponent<SpriteRenderer>("fx_sunshine", Vec2{}).sortingOrder = DrawOrder::Glow;
    return sunshine;
}

platform::SceneObject& MakeRaiseGoldTemplate(platform::Engine& engine) {
    platform::SceneObject& text = engine.createTemplate("RaiseGold");
    text.addComponent<FXCoin>(PoolEnums::PoolId::FxRaiseGold);
    // Drawn in world space, so the text can rise from a position on the board. The text stays
    // blank in the template, since the amount differs each time.
    auto& label = text.addComponent<platform::TextLabel>("", platform::DrawSpace::World);
    label.fontSize = kRaiseGoldFont;
    label.color = panel_layout::kGold;
    label.bold = true;
    label.sortingOrder = DrawOrder::FloatingText;
    return text;
}

// Only describes the pools: the recipes carry pointers to the Make functions, and no template is
// created by this call.
std::vector<PoolRecipe> BoardPoolRecipes() {
    std::vector<PoolRecipe> recipes;
    for (int level = 1; level <= MaxItemLevel; ++level) {
        // Level 1 maps to FirstItemPoolId itself and level 3 to FirstItemPoolId + 2, so the
        // vehicle ids must stay consecutive and in level order up to MaxItemLevel.
        recipes.push_back({static_cast<PoolEnums::PoolId>(FirstItemPoolId + level - 1), kVehiclesPerLevel,
                           true, &MakeVehicleTemplate});
    }
    recipes.push_back({PoolEnums::PoolId::BaseItemBox, kBoxes, true, &MakeBoxTemplate});
    recipes.push_back({PoolEnums::PoolId::FxStarExp, kStars, true, &MakeStarTemplate});
    recipes.push_back({PoolEnums::PoolId::FxSunshine, kSunshines, true, &MakeSunshineTemplate});
    recipes.push_back({PoolEnums::PoolId::FxRaiseGold, kRaiseGolds, true, &MakeRaiseGoldTemplate});
    return recipes;
}

}  // namespace convoy
