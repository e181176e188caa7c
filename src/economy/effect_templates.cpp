#include "economy/effect_templates.h"

#include <array>

#include "core/pool_component.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;

// How long a one-shot effect plays before it goes back to its pool.
constexpr float kEffectLifetime = 1.0f;
constexpr float kFloatingTextLifetime = 1.0f;

// Reward pieces go back to their pool when they land, so they carry nothing of their own.
template <Id pool>
platform::SceneObject& MakePiece(platform::Engine& engine) {
    return engine.createTemplate(PoolEnums::PoolKey(pool));
}

template <Id pool>
platform::SceneObject& MakeEffect(platform::Engine& engine) {
    platform::SceneObject& effect = engine.createTemplate(PoolEnums::PoolKey(pool));
    effect.addComponent<PoolComponent>(pool, kEffectLifetime);
    return effect;
}

template <Id pool>
platform::SceneObject& MakeFloatingText(platform::Engine& engine) {
    platform::SceneObject& text = engine.createTemplate(PoolEnums::PoolKey(pool));
    text.addComponent<platform::Label>();
    text.addComponent<PoolComponent>(pool, kFloatingTextLifetime);
    return text;
}

// Enough pieces for two rewards at once; the effects grow with the fighting.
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
    PoolRecipe{Id::FxExplodeNormalBullet, 8, true, &MakeEffect<Id::FxExplodeNormalBullet>},
    PoolRecipe{Id::FxVirusExplode, 4, true, &MakeEffect<Id::FxVirusExplode>},
    PoolRecipe{Id::FxTrapExplode, 4, true, &MakeEffect<Id::FxTrapExplode>},
    PoolRecipe{Id::FxRocketExplode, 4, true, &MakeEffect<Id::FxRocketExplode>},
};

}  // namespace

std::span<const PoolRecipe> EffectPoolRecipes() { return kRecipes; }

}  // namespace convoy
