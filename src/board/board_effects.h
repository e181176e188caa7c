#pragma once

#include <functional>

#include "core/amount.h"
#include "platform/vector3.h"

namespace convoy {

class NodeComponent;
class NodeLooks;

namespace platform {
class Component;
class SceneObject;
}  // namespace platform

// The board's small motions and pooled effects: moves, swells, pop-ins, the merge dance, the star and
// the sunshine, and the coin texts. Tweens and pictures only: coins shown here are credited by the
// wallet, on arrival or by the caller, never by an effect.
class BoardEffects {
  public:
    using Callback = std::function<void()>;

    // How much a put-down vehicle swells before it settles.
    static constexpr float PutScale = 1.3f;
    // The merge sunshine turns slowly while it shows.
    static constexpr float SunshineTurn = 60.0f;
    static constexpr float SunshineTurnTime = 1.0f;

    // `owner` gives the engine and speaks for the sounds; both it and `looks` outlive the effects.
    BoardEffects(const platform::Component& owner, const NodeLooks& looks) : owner_(owner), looks_(looks) {}

    // Coins picked up at a position: flown to the coin display, which credits them as they land.
    void FxEarnCoin(Amount profit, platform::Vector3 position) const;
    // Coins the caller has credited, shown rising from a position.
    void FxDisplayEarnCoin(Amount profit, platform::Vector3 position) const;
    void FxMoveNode(platform::Vector3 position, platform::SceneObject& target, Callback OnCompleted) const;
    void FxPutNode(platform::SceneObject& target, Callback OnCompleted) const;
    // The put swell, skipped while the target is still moving or swelling, so it never cuts a move short.
    void FxTapNode(platform::SceneObject& target, Callback OnCompleted) const;
    void FxAppear(platform::SceneObject& target, Callback OnCompleted) const;
    void FxDeAppear(platform::SceneObject& target, Callback OnCompleted) const;
    // The two vehicles step apart and run into each other at `centre`; an interstitial is asked for as
    // they start.
    void FxMergeTwo(NodeComponent& dropNode, NodeComponent& heldNode, platform::Vector3 centre,
                    Callback OnCompleted) const;
    // A star from start to end; OnCompleted runs on arrival, or at once when no star is left to fly.
    void FxStarsExp(platform::Vector3 start, platform::Vector3 end, Callback OnCompleted) const;
    void FXSunshine(platform::Vector3 position) const;
    void FxShakeScale(platform::SceneObject& target) const;

    // Where the stars and the picked-up coins fly: the HUD's level and coin displays.
    static platform::Vector3 ExpDisplay();
    static platform::Vector3 CoinDisplay();

  private:
    const platform::Component& owner_;
    const NodeLooks& looks_;
};

}  // namespace convoy
