#pragma once

#include "platform/render/geometry.h"

namespace convoy {

namespace platform {
class SpriteRenderer;
}  // namespace platform

// How an enemy's picture answers a hit, without an engine update of its own: a short red flash that swells
// the picture and settles (the virus's hit clip), and a throb that swells and settles again every beat (the
// trap's animation, started afresh by each hit). The enemy's drawing pass advances it.
class EnemyLook {
  public:
    static constexpr float HitSeconds = 0.15f;
    // How much bigger the picture is at the start of a flash.
    static constexpr float HitSwell = 0.2f;
    static constexpr platform::Color HitTint{255, 96, 96, 255};
    static constexpr float ThrobSeconds = 1.2f;
    static constexpr float ThrobSwell = 0.12f;

    // At every spawn: the picture at rest, whatever the last run left on it; no flash, no throb.
    void Bind(platform::SpriteRenderer* sprite);
    void PlayHit();
    // The throb from the start of its beat.
    void RestartThrob();
    void Advance(float seconds);

  private:
    void Apply();

    platform::SpriteRenderer* sprite_ = nullptr;
    platform::Vec2 restSize_;
    bool hasRest_ = false;
    float hitLeft_ = 0.0f;
    bool throbbing_ = false;
    float throbTime_ = 0.0f;
};

}  // namespace convoy
