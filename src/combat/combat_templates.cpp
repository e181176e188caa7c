#include "combat/combat_templates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "combat/combat_fx.h"
#include "combat/normal_bullet.h"
#include "combat/rock_bullet.h"
#include "core/draw_order.h"
#include "core/view_event.h"
#include "economy/game_data.h"
#include "economy/item_node_data.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;
using platform::Ease;

// Few levels fire at once, so each bullet pool starts small and grows to the fight's size.
constexpr int kBulletsPerPool = 8;
// The pictures are mostly glow round a slim shot: drawn at this many times the length of the box a bullet
// sweeps, the shot itself covers the swept width. A rocket is longer again, its blast doing the work.
constexpr float kShotOverSweep = 1.9F;
constexpr float kRocketOverSweep = 2.3F;
constexpr float kShotAspect = 32.0F / 48.0F;
constexpr float kRocketAspect = 32.0F / 64.0F;
constexpr float kDefaultBlastRadius = 0.8F;
// The blast picture's fire reaches a little past the radius that hurts.
constexpr float kBlastPictureOverRadius = 2.3F;

constexpr platform::Color kDamageColour{255, 246, 220, 255};
constexpr platform::Color kCritColour{255, 112, 64, 255};
// Filled ahead for the busiest fight (a full front row of rockets whose blasts each strike a crowd),
// which peaks near 70 plain and 45 critical numbers at once: a new peak mid-fight must not allocate.
constexpr int kDamageNumbers = 96;
constexpr int kCritNumbers = 64;
constexpr float kDamageFontSize = 20.0F;
constexpr float kCritFontSize = 28.0F;
// A damage number pops from half size and rises a unit in half a second.
constexpr FxMotion kNumberMotion{0.5F, 2.0F, 0.5F, 1.0F, Ease::OutBack, 0.7F};
constexpr FxMotion kMuzzleMotion{0.08F, 0.0F, 0.7F, 1.1F, Ease::OutQuad, 1.0F};

// A picture that flares up and fades where something struck or broke.
struct EffectLook {
    Id pool;
    int quantity;
    const char* picture;
    float side;  // world units; 0 sizes it to the rockets' blast
    FxMotion motion;
};

constexpr std::array kEffectLooks{
    EffectLook{Id::FxExplodeNormalBullet, 8, "fx_hit", 0.7F, {0.25F, 0.0F, 0.6F, 1.1F, Ease::OutQuad, 0.4F}},
    EffectLook{
        Id::FxVirusExplode, 4, "fx_virus_explode", 1.4F, {0.45F, 0.0F, 0.5F, 1.2F, Ease::OutQuad, 0.5F}},
    EffectLook{
        Id::FxTrapExplode, 4, "fx_trap_explosion", 1.8F, {0.5F, 0.0F, 0.5F, 1.2F, Ease::OutQuad, 0.5F}},
    EffectLook{
        Id::FxRocketExplode, 4, "fx_rocket_explosion", 0.0F, {0.45F, 0.0F, 0.4F, 1.0F, Ease::OutQuad, 0.5F}},
};

// The game scene fills its pools while it is being built, before its tables have woken.
const GameData* Tables() { return GameData::InstanceAwake(); }

// The widest blast any rocket makes, so the picture covers what it hurts.
float RocketBlastSide() {
    float radius = 0.0F;
    if (const GameData* data = Tables()) {
        for (const BulletsData& row : data->BulletsData.BulletsProperties)
            if (row.Kind == BulletKind::Rocket) radius = std::max(radius, row.ExplodeRadius);
    }
    return (radius > 0.0F ? radius : kDefaultBlastRadius) * kBlastPictureOverRadius;
}

// "bullet_07" for a shot of level 7; every rocket flies the one rocket picture.
std::string BulletPicture(const BulletsData& data) {
    if (data.Kind == BulletKind::Rocket) return "rocket";
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "bullet_%02d", std::clamp(data.Level, 1, MaxItemLevel));
    return name.data();
}

platform::Vec2 BulletSize(const BulletsData& data) {
    // The sweep box lies across the flight: its width is the distance along it.
    const float sweep = data.BoxCastWidth > 0.0F ? data.BoxCastWidth : data.BoxCastHeight;
    if (data.Kind == BulletKind::Rocket) {
        const float length = sweep * kRocketOverSweep;
        return {length * kRocketAspect, length};
    }
    const float length = sweep * kShotOverSweep;
    return {length * kShotAspect, length};
}

template <int level>
platform::SceneObject& MakeBullet(platform::Engine& engine) {
    // A scene without tables flies default bullets.
    const GameData* data = Tables();
    return MakeBulletTemplate(engine, data != nullptr ? data->BulletsData.GetBullets(level) : BulletsData{});
}

platform::SceneObject& MakeMuzzle(platform::Engine& engine) {
    platform::SceneObject& flash = engine.createTemplate(PoolEnums::PoolKey(Id::Muzzle));
    flash.addComponent<platform::SpriteRenderer>("muzzle_flash", platform::Vec2{0.6F, 0.6F}).sortingOrder =
        DrawOrder::Effect;
    flash.addComponent<CombatFx>(Id::Muzzle, kMuzzleMotion);
    return flash;
}

template <Id pool>
platform::SceneObject& MakeDamageNumber(platform::Engine& engine) {
    constexpr bool critical = pool == Id::FxTextCritDamage;
    platform::SceneObject& number = engine.createTemplate(PoolEnums::PoolKey(pool));
    auto& text = number.addComponent<platform::Label>();
    text.space = platform::DrawSpace::World;
    text.fontSize = critical ? kCritFontSize : kDamageFontSize;
    text.color = critical ? kCritColour : kDamageColour;
    text.bold = true;
    text.sortingOrder = DrawOrder::DamageNumber;
    number.addComponent<CombatFx>(pool, kNumberMotion);
    return number;
}

template <std::size_t index>
platform::SceneObject& MakeEffect(platform::Engine& engine) {
    const EffectLook& look = kEffectLooks[index];
    platform::SceneObject& effect = engine.createTemplate(PoolEnums::PoolKey(look.pool));
    const float side = look.side > 0.0F ? look.side : RocketBlastSide();
    effect.addComponent<platform::SpriteRenderer>(look.picture, platform::Vec2{side, side}).sortingOrder =
        DrawOrder::Effect;
    effect.addComponent<CombatFx>(look.pool, look.motion);
    return effect;
}

template <int... levels>
constexpr auto BulletRecipes(std::integer_sequence<int, levels...>) {
    return std::array{
        PoolRecipe{BulletPoolOfLevel(levels + 1), kBulletsPerPool, true, &MakeBullet<levels + 1>}...};
}

template <std::size_t... indices>
constexpr auto EffectRecipes(std::index_sequence<indices...>) {
    return std::array{PoolRecipe{kEffectLooks[indices].pool, kEffectLooks[indices].quantity, true,
                                 &MakeEffect<indices>}...};
}

const auto kBulletRecipes = BulletRecipes(std::make_integer_sequence<int, MaxItemLevel>{});
const auto kEffectRecipes = EffectRecipes(std::make_index_sequence<kEffectLooks.size()>{});

const std::array kRecipes = [] {
    std::array<PoolRecipe, MaxItemLevel + 3 + kEffectLooks.size()> all{};
    std::size_t i = 0;
    for (const PoolRecipe& bullet : kBulletRecipes) all[i++] = bullet;
    all[i++] = {Id::Muzzle, 32, true, &MakeMuzzle};
    all[i++] = {Id::FxTextDamage, kDamageNumbers, true, &MakeDamageNumber<Id::FxTextDamage>};
    all[i++] = {Id::FxTextCritDamage, kCritNumbers, true, &MakeDamageNumber<Id::FxTextCritDamage>};
    for (const PoolRecipe& effect : kEffectRecipes) all[i++] = effect;
    return all;
}();

}  // namespace

platform::SceneObject& MakeBulletTemplate(platform::Engine& engine, const BulletsData& data) {
    platform::SceneObject& bullet = engine.createTemplate(PoolEnums::PoolKey(data.BulletId));
    auto& picture = bullet.addComponent<platform::SpriteRenderer>(BulletPicture(data), BulletSize(data));
    picture.sortingOrder = DrawOrder::Bullet;
    bullet.addComponent<ViewEvent>();
    if (data.Kind == BulletKind::Rocket) {
        bullet.addComponent<RockBullet>(data);
    } else {
        bullet.addComponent<NormalBullet>(data);
    }
    return bullet;
}

std::span<const PoolRecipe> CombatPoolRecipes() { return kRecipes; }

}  // namespace convoy
