#include "game/effect_templates.h"

#include <array>

#include "core/draw_order.h"
#include "core/panel_layout.h"
#include "core/pool_component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;

// How long a one-shot effect plays before it goes back to its pool.
constexpr float kEffectLifetime = 1.0f;
constexpr float kFloatingTextLifetime = 1.0f;
constexpr float kFloatingTextFont = 30.0f;

// The pictures of the rewards and the taps around the board, in world units. Rewards fly over
// everything; the rings of a tap spread behind the vehicles, around the one that was touched.
struct EffectLook {
    Id pool;
    const char* picture;
    float size;
    int order;
};
constexpr int kFlying = DrawOrder::FlyingReward;
constexpr int kRing = DrawOrder::Glow;
constexpr std::array kLooks{
    EffectLook{Id::FxItem_Diamond, "diamond", 0.6f, kFlying},
    EffectLook{Id::FxItem_Coins, "coin", 0.6f, kFlying},
    EffectLook{Id::FxExplode_Firework, "fx_tap", 0.8f, kFlying},
    EffectLook{Id::FxTapUpgrade, "fx_tap", 1.4f, kRing},
    EffectLook{Id::FxTapFlower, "fx_tap", 1.6f, kRing},
    EffectLook{Id::FxTapCoins, "fx_coins", 1.4f, kRing},
    EffectLook{Id::FxTapBox, "fx_tap", 1.6f, kRing},
    EffectLook{Id::FxTapDiamonds, "fx_tap", 1.4f, kRing},
    EffectLook{Id::FxLevelUp, "fx_level_up", 2.0f, kFlying},
};

void AddLook(platform::SceneObject& made, Id pool) {
    for (const EffectLook& look : kLooks) {
        if (look.pool != pool) continue;
        made.addComponent<platform::SpriteRenderer>(look.picture, platform::Vec2{look.size, look.size})
            .sortingOrder = look.order;
    }
}

// Reward pieces go back to their pool when they land, so they carry nothing of their own.
template <Id pool>
platform::SceneObject& MakePiece(platform::Engine& engine) {
    platform::SceneObject& piece = engine.createTemplate(PoolEnums::PoolKey(pool));
    AddLook(piece, pool);
    return piece;
}

template <Id pool>
platform::SceneObject& MakeEffect(platform::Engine& engine) {
    platform::SceneObject& effect = engine.createTemplate(PoolEnums::PoolKey(pool));
    effect.addComponent<PoolComponent>(pool, kEffectLifetime);
    AddLook(effect, pool);
    return effect;
}

template <Id pool>
platform::SceneObject& MakeFloatingText(platform::Engine& engine) {
    platform::SceneObject& text = engine.createTemplate(PoolEnums::PoolKey(pool));
    auto& label = text.addComponent<platform::Label>("", platform::DrawSpace::World);
    label.fontSize = kFloatingTextFont;
    label.color = panel_layout::kGold;
    label.bold = true;
    label.sortingOrder = DrawOrder::FloatingText;
    text.addComponent<PoolComponent>(pool, kFloatingTextLifetime);
    return text;
}

// Enough pieces for two rewards at once. The fight's sparks and blasts are combat's own pools.
constexpr std::array kRecipes{
    PoolRecipe{Id::FxItem_Diamond, 20, true, &MakePiece<Id::FxItem_Diamond>},
    PoolRecipe{Id::FxItem_Coins, 12, true, &MakePiece<Id::FxItem_Coins>},
    PoolRecipe{Id::FxUIRaiseGold, 4, true, &MakeFloatingText<Id::FxUIRaiseGold>},
    PoolRecipe{Id::FxExplode_Firework, 8, true, &MakeEffect<Id::FxExplode_Firework>},
    PoolRecipe{Id::FxTapUpgrade, 4, true, &MakeEffect<Id::FxTapUpgrade>},
    PoolRecipe{Id::FxTapFlower, 2, true, &MakeEffect<Id::FxTapFlower>},
    PoolRecipe{Id::FxTapCoins, 4, true, &MakeEffect<Id::FxTapCoins>},
    PoolRecipe{Id::FxTapBox, 2, true, &MakeEffect<Id::FxTapBox>},
    PoolRecipe{Id::FxTapDiamonds, 2, true, &MakeEffect<Id::FxTapDiamonds>},
    PoolRecipe{Id::FxLevelUp, 1, true, &MakeEffect<Id::FxLevelUp>},
};

}  // namespace

std::span<const PoolRecipe> EffectPoolRecipes() { return kRecipes; }

}  // namespace convoy
