#pragma once

#include "core/pool_enums.h"
#include "platform/component.h"
#include "platform/easing.h"

namespace convoy {

namespace platform {
class SpriteRenderer;
class TextLabel;
}  // namespace platform

// How a short-lived effect moves over its life.
struct FxMotion {
    float lifetime = 0.5F;  // game seconds until it goes back to its pool
    float risePerSecond = 0.0F;
    // The object's scale from its start to the end of its life, along the curve.
    float scaleFrom = 1.0F;
    float scaleTo = 1.0F;
    platform::Ease scaleEase = platform::Ease::Linear;
    // The share of its life after which it fades out; 1 keeps it solid to the end.
    float fadeAfter = 1.0F;
};

// A short-lived combat effect (muzzle flash, hit spark, blast, damage number): it drifts, grows and fades
// its picture or text by its motion, and goes back to its pool when its life is over. Each activation
// starts it afresh. It counts down in its update rather than in a routine, so a busy fight spawns effects
// without allocating.
class CombatFx : public platform::ComponentOf<CombatFx> {
  public:
    CombatFx(PoolEnums::PoolId pool, const FxMotion& how) : poolID(pool), motion(how) {}
    // A copy keeps the settings, not the original's countdown.
    CombatFx(const CombatFx& other) : ComponentOf(other), poolID(other.poolID), motion(other.motion) {}

    PoolEnums::PoolId poolID;
    FxMotion motion;

  protected:
    void awake() override;
    void onEnable() override;
    void update() override;

  private:
    // Scale and opacity at `age` seconds into its life.
    void Show(float age);

    float remaining_ = 0.0F;
    platform::SpriteRenderer* picture_ = nullptr;
    platform::TextLabel* text_ = nullptr;
};

}  // namespace convoy
