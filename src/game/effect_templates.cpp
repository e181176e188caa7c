#include "game/effect_templates.h"

#include <array>
#include <string>
#include <vector>

#include "core/animation_frame.h"
#include "core/draw_order.h"
#include "core/floating_texts.h"
#include "core/panel_layout.h"
#include "core/pool_component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;

// How long a one-shot effect plays before it goes back to its pool.
constexpr float kEffectLifetime = 1.0f;
constexpr float kFloatingTextFont = 30.0f;

// The pictures of the rewards and the taps around the board, in world units. Rewards fly over
// everything; the rings of a tap spread behind the vehicles, around the one that was touched.
struct EffectLook {
    Id pool;
    const char* picture;
    float size;
    int order;
    bool ripples = false;  // the tap rings, which run out a few times over the effect's life
};
constexpr int kFlying = DrawOrder::FlyingReward;
constexpr int kRing = DrawOrder::Glow;
constexpr std::array kLooks{
    EffectLook{Id::FxItem_Diamond, "diamond", 0.6f, kFlying},
    EffectLook{Id::FxItem_Coins, "coin", 0.6f, kFlying},
    EffectLook{Id::FxExplode_Firework, "fx_tap", 0.8f, kFlying, true},
    EffectLook{Id::FxTapUpgrade, "fx_tap", 1.4f, kRing, true},
    EffectLook{Id::FxTapFlower, "fx_tap", 1.6f, kRing, true},
    EffectLook{Id::FxTapCoins, "fx_coins", 1.4f, kRing},
    EffectLook{Id::FxTapBox, "fx_tap", 1.6f, kRing, true},
    EffectLook{Id::FxTapDiamonds, "fx_tap", 1.4f, kRing, true},
    EffectLook{Id::FxLevelUp, "fx_level_up", 2.0f, kFlying},
};

constexpr std::array kTapRipple{"fx_tap", "fx_tap_1", "fx_tap_2", "fx_tap_3"};
constexpr int kTapRipplesPerSecond = 2;

void AddLook(platform::SceneObject& made, Id pool) {
    for (const EffectLook& look : kLooks) {
        if (look.pool != pool) continue;
        made.addComponent<platform::SpriteRenderer>(look.picture, platform::Vec2{look.size, look.size})
            .sortingOrder = look.order;
        if (look.ripples) {
            made.addComponent<AnimationFrame>(std::vector<std::string>(kTapRipple.begin(), kTapRipple.end()),
                                              kTapRipplesPerSecond);
        }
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

platform::Label& AddFloatingLabel(platform::SceneObject& text) {
    auto& label = text.addComponent<platform::Label>("", platform::DrawSpace::World);
    label.fontSize = kFloatingTextFont;
    label.color = panel_layout::kGold;
    label.bold = true;
    label.sortingOrder = DrawOrder::FloatingText;
    return label;
}

template <Id pool>
platform::SceneObject& MakeFloatingText(platform::Engine& engine) {
    platform::SceneObject& text = engine.createTemplate(PoolEnums::PoolKey(pool));
    AddFloatingLabel(text);
    text.addComponent<FXCoin>(pool);
    return text;
}

// The burst of an upgrade with "Level up!" rising out of it.
platform::SceneObject& MakeLevelUp(platform::Engine& engine) {
    platform::SceneObject& effect = MakeEffect<Id::FxLevelUp>(engine);
    platform::SceneObject& text = engine.createObject("Text", &effect);
    AddFloatingLabel(text);
    text.setActive(false);
    effect.addComponent<FxLevelUp>();
    return effect;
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
    PoolRecipe{Id::FxLevelUp, 1, true, &MakeLevelUp},
};

}  // namespace

std::span<const PoolRecipe> EffectPoolRecipes() { return kRecipes; }

}  // namespace convoy
