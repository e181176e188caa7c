#include "board/board_templates.h"

#include <string_view>

#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "board/node_grid_component.h"
#include "core/pool_component.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

// Seconds a one-shot effect shows before it goes back to its pool.
constexpr float kSunshineLifetime = 1.0f;
constexpr float kRaiseGoldLifetime = 0.6f;
// A full board of one level, and a couple more while a merge is under way.
constexpr int kVehiclesPerLevel = 2;
constexpr int kBoxes = 4;
constexpr int kStars = 3;
constexpr int kSunshines = 2;
constexpr int kRaiseGolds = 6;

void AddHiddenPart(platform::Engine& engine, platform::SceneObject& cell, std::string_view name) {
    engine.createObject(std::string(name), &cell).setActive(false);
}

}  // namespace

platform::SceneObject& MakeCellTemplate(platform::Engine& engine) {
    platform::SceneObject& cell = engine.createTemplate("Cell");
    cell.addComponent<NodeGridComponent>();
    for (std::string_view part :
         {NodeGridComponent::IconItemPart, NodeGridComponent::IconBackPart, NodeGridComponent::OutlinePart,
          NodeGridComponent::LockPart, NodeGridComponent::LevelPart}) {
        AddHiddenPart(engine, cell, part);
    }
    return cell;
}

platform::SceneObject& MakeVehicleTemplate(platform::Engine& engine) {
    platform::SceneObject& vehicle = engine.createTemplate("Vehicle");
    vehicle.addComponent<BasePlaneComponent>();
    return vehicle;
}

platform::SceneObject& MakeBoxTemplate(platform::Engine& engine) {
    platform::SceneObject& box = engine.createTemplate("Box");
    box.addComponent<BoxBehaviour>();
    return box;
}

platform::SceneObject& MakeStarTemplate(platform::Engine& engine) { return engine.createTemplate("StarExp"); }

platform::SceneObject& MakeSunshineTemplate(platform::Engine& engine) {
    platform::SceneObject& sunshine = engine.createTemplate("Sunshine");
    sunshine.addComponent<PoolComponent>(PoolEnums::PoolId::FxSunshine, kSunshineLifetime);
    return sunshine;
}

platform::SceneObject& MakeRaiseGoldTemplate(platform::Engine& engine) {
    platform::SceneObject& text = engine.createTemplate("RaiseGold");
    text.addComponent<PoolComponent>(PoolEnums::PoolId::FxRaiseGold, kRaiseGoldLifetime);
    text.addComponent<platform::Label>();
    return text;
}

std::vector<PoolRecipe> BoardPoolRecipes() {
    std::vector<PoolRecipe> recipes;
    for (int level = 1; level <= MaxItemLevel; ++level) {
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
