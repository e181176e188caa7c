#include "combat/enemy_templates.h"

#include <array>
#include <string>
#include <utility>

#include "combat/boss_enemy.h"
#include "combat/rock_enemy.h"
#include "combat/trap_enemy.h"
#include "combat/virus_enemy.h"
#include "core/tag_enums.h"
#include "economy/game_data.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;

// Live enemies are capped at ten, spread over the variants of one kind; pools grow past this when needed.
constexpr int kCopiesPerVariant = 2;
constexpr float kEnemyRadius = 0.4f;
constexpr float kBossRadius = 0.9f;

EnemyData TuningOf(EnemyId kind, int variant) {
    const GameData* data = GameData::InstanceAwake();
    return data != nullptr ? data->EnemyDataGroup.GetData(kind, variant) : EnemyData{kind};
}

template <EnemyId Kind, int Variant>
platform::SceneObject& MakeEnemy(platform::Engine& engine) {
    platform::SceneObject& made =
        engine.createTemplate(std::string(EnemyEnums::GetKey(Kind)) + "_" + std::to_string(Variant + 1));
    made.setTag(std::string(TagEnums::GetKey(TagEnums::TagId::Enemy)));
    made.addComponent<platform::Rigidbody2D>();
    made.addComponent<platform::CircleCollider2D>(Kind == EnemyId::Boss ? kBossRadius : kEnemyRadius);
    made.addComponent<platform::Label>();
    const EnemyData tuning = TuningOf(Kind, Variant);
    if constexpr (Kind == EnemyId::Virus) {
        made.addComponent<VirusEnemy>(tuning, static_cast<EnemyEnums::VirusEnemyId>(Variant));
    } else if constexpr (Kind == EnemyId::Rock) {
        made.addComponent<RockEnemy>(tuning, static_cast<EnemyEnums::RockEnemyId>(Variant));
    } else if constexpr (Kind == EnemyId::Trap) {
        made.addComponent<TrapEnemy>(tuning, static_cast<EnemyEnums::TrapEnemyId>(Variant));
    } else {
        made.addComponent<BossEnemy>(tuning, static_cast<EnemyEnums::BossEnemyId>(Variant));
    }
    return made;
}

template <EnemyId Kind, int Variant>
PoolRecipe RecipeOf() {
    return {EnemyEnums::GetPoolEnemy(Kind, Variant), kCopiesPerVariant, true, &MakeEnemy<Kind, Variant>};
}

template <EnemyId Kind, int... Variants>
auto RecipesOf(std::integer_sequence<int, Variants...> /*variants*/) {
    return std::array<PoolRecipe, sizeof...(Variants)>{RecipeOf<Kind, Variants>()...};
}

template <std::size_t... Sizes>
auto Join(const std::array<PoolRecipe, Sizes>&... parts) {
    std::array<PoolRecipe, (Sizes + ...)> all{};
    std::size_t at = 0;
    ((std::ranges::copy(parts, all.begin() + static_cast<std::ptrdiff_t>(at)), at += Sizes), ...);
    return all;
}

// The third boss shares the first one's pool, so only two boss templates exist.
const auto kEnemyRecipes =
    Join(RecipesOf<EnemyId::Virus>(std::make_integer_sequence<int, EnemyEnums::VirusEnemySize>{}),
         RecipesOf<EnemyId::Rock>(std::make_integer_sequence<int, EnemyEnums::RockEnemySize>{}),
         RecipesOf<EnemyId::Trap>(std::make_integer_sequence<int, EnemyEnums::TrapEnemySize>{}),
         RecipesOf<EnemyId::Boss>(std::make_integer_sequence<int, 2>{}));

}  // namespace

std::span<const PoolRecipe> EnemyPoolRecipes() { return kEnemyRecipes; }

}  // namespace convoy
