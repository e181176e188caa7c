#include "combat/enemy_templates.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "combat/boss_enemy.h"
#include "combat/rock_enemy.h"
#include "combat/trap_enemy.h"
#include "combat/virus_enemy.h"
#include "core/draw_order.h"
#include "core/tag_enums.h"
#include "economy/game_data.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;

// Live enemies are capped at ten, spread over the variants of one kind; pools grow past this when needed.
constexpr int kCopiesPerVariant = 2;
// An enemy is as wide as a lane of the board: with a shot's half width on top, its body reaches half a
// column's pitch to either side (the board's cells are 1.6 wide, 0.2 apart). Whatever comes straight down a
// column meets the straight shots of that column's front-row vehicle, wherever in the column it falls.
constexpr float kEnemyRadius = 0.8f;
constexpr float kBossRadius = 1.2f;
// The pictures leave a thin margin round the body for spikes and shadow.
constexpr float kPictureOverCollider = 1.1f;
// The hit points ride on a tag just under the body.
constexpr platform::Vec2 kValueTag{0.8f, 0.3f};
constexpr platform::Vec2 kBossValueTag{1.2f, 0.45f};
constexpr float kValueFontSize = 15.0f;
constexpr float kBossValueFontSize = 22.0f;
constexpr float kValueGap = 0.05f;

float RadiusOf(EnemyId kind) { return kind == EnemyId::Boss ? kBossRadius : kEnemyRadius; }

// "enemy_virus_3": the kind in lower case and the variant from 1.
std::string PictureOf(EnemyId kind, int variant) {
    std::string name = "enemy_";
    for (char letter : EnemyEnums::GetKey(kind))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name + "_" + std::to_string(variant + 1);
}

void Dress(platform::Engine& engine, platform::SceneObject& enemy, EnemyId kind, int variant, float radius) {
    const float side = 2.0f * radius * kPictureOverCollider;
    auto& picture =
        enemy.addComponent<platform::SpriteRenderer>(PictureOf(kind, variant), platform::Vec2{side, side});
    picture.sortingOrder = DrawOrder::Enemy;

    const bool boss = kind == EnemyId::Boss;
    const platform::Vec2 tagSize = boss ? kBossValueTag : kValueTag;
    platform::SceneObject& value = engine.createObject("Value", &enemy);
    value.transform().setLocalPosition({0.0f, -(radius + kValueGap + tagSize.y / 2.0f), 0.0f});
    value.addComponent<platform::SpriteRenderer>("enemy_value_tag", tagSize).sortingOrder =
        DrawOrder::EnemyValueTag;
    auto& text = value.addComponent<platform::Label>();
    text.space = platform::DrawSpace::World;
    text.fontSize = boss ? kBossValueFontSize : kValueFontSize;
    text.bold = true;
    text.sortingOrder = DrawOrder::EnemyValue;
}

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
    const float radius = RadiusOf(Kind);
    made.addComponent<platform::CircleCollider2D>(radius);
    Dress(engine, made, Kind, Variant, radius);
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

float EnemyHalfSpan(EnemyId kind) { return RadiusOf(kind) * kPictureOverCollider; }

}  // namespace convoy
