#include "combat/combat_templates.h"

#include <array>
#include <utility>

#include "combat/combat_fx.h"
#include "combat/normal_bullet.h"
#include "combat/rock_bullet.h"
#include "economy/game_data.h"
#include "economy/item_node_data.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;

constexpr float kMuzzleLifetime = 0.08F;
constexpr float kNumberLifetime = 0.6F;
constexpr float kNumberRise = 1.5F;
// Few levels fire at once, so each bullet pool starts small and grows to the fight's size.
constexpr int kBulletsPerPool = 8;

template <int level>
platform::SceneObject& MakeBullet(platform::Engine& engine) {
    // The tables are in the scene before the pools fill; a scene without them flies default bullets.
    const GameData* data = GameData::Instance();
    return MakeBulletTemplate(engine, data != nullptr ? data->BulletsData.GetBullets(level) : BulletsData{});
}

platform::SceneObject& MakeMuzzle(platform::Engine& engine) {
    platform::SceneObject& flash = engine.createTemplate(PoolEnums::PoolKey(Id::Muzzle));
    flash.addComponent<CombatFx>(Id::Muzzle, kMuzzleLifetime);
    return flash;
}

template <Id pool>
platform::SceneObject& MakeDamageNumber(platform::Engine& engine) {
    platform::SceneObject& number = engine.createTemplate(PoolEnums::PoolKey(pool));
    number.addComponent<platform::Label>();
    number.addComponent<CombatFx>(pool, kNumberLifetime, kNumberRise);
    return number;
}

template <int... levels>
constexpr auto BulletRecipes(std::integer_sequence<int, levels...>) {
    return std::array{
        PoolRecipe{BulletPoolOfLevel(levels + 1), kBulletsPerPool, true, &MakeBullet<levels + 1>}...};
}

const auto kBulletRecipes = BulletRecipes(std::make_integer_sequence<int, MaxItemLevel>{});

const std::array kRecipes = [] {
    std::array<PoolRecipe, MaxItemLevel + 3> all{};
    std::size_t i = 0;
    for (const PoolRecipe& bullet : kBulletRecipes) all[i++] = bullet;
    all[i++] = {Id::Muzzle, 32, true, &MakeMuzzle};
    all[i++] = {Id::FxTextDamage, 32, true, &MakeDamageNumber<Id::FxTextDamage>};
    all[i++] = {Id::FxTextCritDamage, 8, true, &MakeDamageNumber<Id::FxTextCritDamage>};
    return all;
}();

}  // namespace

platform::SceneObject& MakeBulletTemplate(platform::Engine& engine, const BulletsData& data) {
    platform::SceneObject& bullet = engine.createTemplate(PoolEnums::PoolKey(data.BulletId));
    if (data.Kind == BulletKind::Rocket) {
        bullet.addComponent<RockBullet>(data);
    } else {
        bullet.addComponent<NormalBullet>(data);
    }
    return bullet;
}

std::span<const PoolRecipe> CombatPoolRecipes() { return kRecipes; }

}  // namespace convoy
