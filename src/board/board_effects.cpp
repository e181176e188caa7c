/*
 * Plays the board's effects with the engine's tweens: moves, pops, flights and the merge. Most of
 * them first complete the tweens already running on the target, so two never pull at the same
 * object. Game steps hang on the completion callbacks, so an effect that takes a callback but
 * cannot play calls it at once. Flights to the HUD ask for its position when they start and use
 * fixed points without one.
 */
#include "board/board_effects.h"

#include <functional>
#include <string>
#include <utility>

#include "ads/ad_networks_manager_score.h"
#include "board/node_component.h"
#include "board/node_looks.h"
#include "core/durations.h"
#include "core/floating_texts.h"
#include "core/pool_extension.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "core/vector.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/i_player_hud.h"
#include "platform/engine.h"

namespace convoy {
namespace {

// Without the application manager the unit is left out and the fraction is cut off, so a value of
// 12.7 reads "12".
std::string IntegerText(Amount profit) {
    if (ApplicationManager* application = ApplicationManager::Instance())
        return application->AppendFromUnit(profit.value, profit.unit);
    return std::to_string(static_cast<long long>(profit.value));
}

// A vehicle's pop in or out: it grows or shrinks to `to` with `ease`, then `OnCompleted` runs.
void ScaleTo(platform::TweenRunner& tweens, platform::SceneObject& target, platform::Vector3 to,
             platform::Ease ease, std::function<void()> OnCompleted) {
    auto tween = tweens.scale(target, to, Durations::DurationMoving).setEase(ease);
    // Calling an empty std::function throws, so one is not attached; the same test guards the
    // callbacks below.
    if (OnCompleted) tween.onComplete(std::move(OnCompleted));
}

// Without a HUD the stars and coins fly to the top of the screen.
constexpr platform::Vector3 kNoHudExp{0.0f, 7.5f, 0.0f};
// At the same height as the stars' point but 1.5 to the side, so coins and stars do not land on
// one spot.
constexpr platform::Vector3 kNoHudCoins{1.5f, 7.5f, 0.0f};

}  // namespace

platform::Vector3 BoardEffects::ExpDisplay() {
    const IPlayerHud* hud = Seam<IPlayerHud>::Instance();
    return hud != nullptr ? hud->GetPositionHubExp() : kNoHudExp;
}

platform::Vector3 BoardEffects::CoinDisplay() {
    const IPlayerHud* hud = Seam<IPlayerHud>::Instance();
    return hud != nullptr ? hud->GetPositionHubCoins() : kNoHudCoins;
}

void BoardEffects::FxEarnCoin(Amount profit, platform::Vector3 position) const {
    // The coins are the player's when they land on the display (at once, without effects to fly them).
    GameActionManager::FlyCoins(position, CoinDisplay(), profit);
    if (GameActionManager* effects = GameActionManager::Instance())
        effects->FxDisplayGold(position, "+" + IntegerText(profit));
}

// Only the rising text: unlike FxEarnCoin it hands no amount on to be paid, so the caller credits
// the coins itself.
void BoardEffects::FxDisplayEarnCoin(Amount profit, platform::Vector3 position) const {
    FXCoin::Show(PoolEnums::PoolId::FxRaiseGold, position, IntegerText(profit));
}

void BoardEffects::FxMoveNode(platform::Vector3 position, platform::SceneObject& target,
                              Callback OnCompleted) const {
    // Completed first, so the new move starts from where the last one was meant to end and not
    // from a point on its way.
    owner_.engine().tweens().completeTweensOf(target, true);
    auto tween = owner_.engine().tweens().move(target, position, Durations::DurationMoving);
    if (OnCompleted) tween.onComplete(std::move(OnCompleted));
}

void BoardEffects::FxPutNode(platform::SceneObject& target, Callback OnCompleted) const {
    owner_.engine().tweens().completeTweensOf(target, true);
    // Set after the old tweens are completed, since finishing a scale tween would overwrite it.
    // The pop then always starts from PutScale and ends at full size.
    target.transform().setLocalScale(Vector::Vector3One * PutScale);
    ScaleTo(owner_.engine().tweens(), target, Vector::Vector3One, platform::Ease::OutBack,
            std::move(OnCompleted));
}

void BoardEffects::FxTapNode(platform::SceneObject& target, Callback OnCompleted) const {
    // A target already in motion is left alone, so quick taps neither restart the pop nor cut a
    // move short. The callback still runs, at once, because the caller may be waiting for it.
    if (owner_.engine().tweens().isTweening(target)) {
        if (OnCompleted) OnCompleted();
        return;
    }
    FxPutNode(target, std::move(OnCompleted));
}

void BoardEffects::FxAppear(platform::SceneObject& target, Callback OnCompleted) const {
    owner_.engine().tweens().completeTweensOf(target, true);
    // The target vanishes before it grows, whatever its size was, so a reused object does not
    // flash at its old scale.
    target.transform().setLocalScale(Vector::Vector3Zero);
    ScaleTo(owner_.engine().tweens(), target, Vector::Vector3One, platform::Ease::OutBack,
            std::move(OnCompleted));
}

void BoardEffects::FxDeAppear(platform::SceneObject& target, Callback OnCompleted) const {
    owner_.engine().tweens().completeTweensOf(target, true);
    // Shrinks from the current scale and leaves the object active at zero size. Putting it away is
    // up to `OnCompleted`.
    ScaleTo(owner_.engine().tweens(), target, Vector::Vector3Zero, platform::Ease::InBack,
            std::move(OnCompleted));
}

void BoardEffects::FxStarsExp(platform::Vector3 start, platform::Vector3 end, Callback OnCompleted) const {
    platform::SceneObject* star = PoolExtension::GetPool(PoolEnums::PoolId::FxStarExp, false);
    if (star == nullptr) {
        // No star to fly: the experience must not be lost with it.
        if (OnCompleted) OnCompleted();
        return;
    }
    // Placed before it is switched on, so the star is not seen where its last flight ended.
    star->transform().setPosition(start);
    star->setActive(true);
    owner_.engine()
        .tweens()
        .move(*star, end, Durations::DurationMovingUpFx)
        .onComplete([this, star, end, done = std::move(OnCompleted)] {
            // Runs on landing, before the star goes back to its pool. The lambda holds `this` and
            // the star as plain pointers, so both must outlive the flight.
            if (done) done();
            SoundManagerExtension::PlayAudioSound(&owner_, AudioEnums::SoundId::Stars);
            PoolExtension::SetPool(PoolEnums::PoolId::FxStarExp, *star);
            if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxFireWork(end);
        });
}

void BoardEffects::FXSunshine(platform::Vector3 position) const {
    platform::SceneObject* sunshine = PoolExtension::GetPool(PoolEnums::PoolId::FxSunshine, false);
    // Nothing waits for the sunshine, so without one the effect is simply left out.
    if (sunshine == nullptr) return;
    looks_.SizeSunshine(*sunshine);
    sunshine->transform().setPosition(position);
    sunshine->setActive(true);
    // The rays turn slowly while they shine.
    platform::Transform& rays = sunshine->transform();
    // A pooled sunshine may still be turning from its last use. That turn is ended before the
    // angle goes back to 0, or two tweens would write the same rotation.
    owner_.engine().tweens().killTweensOf(*sunshine);
    rays.setLocalRotation(0.0f);
    owner_.engine()
        .tweens()
        .floatTo([&rays] { return rays.localRotation(); },
                 [&rays](float degrees) { rays.setLocalRotation(degrees); }, SunshineTurn, SunshineTurnTime,
                 sunshine)
        .setEase(platform::Ease::Linear);
}

void BoardEffects::FxShakeScale(platform::SceneObject& target) const {
    // Settled first, so repeated shakes start from a finished scale and not from the middle of
    // another one.
    owner_.engine().tweens().completeTweensOf(target, true);
    owner_.engine().tweens().punchScale(target, Vector::Vector3PunchScale, Durations::DurationShakeScale, 10,
                                        1.0f);
}

void BoardEffects::FxMergeTwo(NodeComponent& dropNode, NodeComponent& heldNode, platform::Vector3 centre,
                              Callback OnCompleted) const {
    // The request carries no callback, so the merge plays on without waiting for an answer.
    if (AdNetworksManagerScore* ads = AdNetworksManagerScore::Instance()) ads->ShowInterstitial("");
    platform::TweenRunner& tweens = owner_.engine().tweens();
    platform::SceneObject& drop = dropNode.sceneObject();
    platform::SceneObject& held = heldNode.sceneObject();
    tweens.completeTweensOf(drop, true);
    tweens.completeTweensOf(held, true);
    // Both start from the same point, so the steps below are mirror images. With the centre at x =
    // 2 the dropped vehicle goes to 1 and the held one to 3, and both return to 2.
    drop.transform().setPosition(centre);
    held.transform().setPosition(centre);
    // The two vehicles step apart and run into each other.
    const platform::Vector3 apart{1.0f, 0.0f, 0.0f};
    // The way back is started from the first tween's completion, so the two legs run one after the
    // other and the merge takes twice DurationMovingMerge. The objects are captured by reference
    // and must live until then.
    tweens.move(drop, centre - apart, Durations::DurationMovingMerge).onComplete([&tweens, &drop, centre] {
        tweens.move(drop, centre, Durations::DurationMovingMerge);
    });
    tweens.move(held, centre + apart, Durations::DurationMovingMerge)
        .onComplete([&tweens, &held, centre, done = std::move(OnCompleted)]() mutable {
            // The callback hangs on the held vehicle's second leg alone, so it runs once and not
            // once per vehicle. The lambda is mutable so that `done` can be moved on; in a const
            // one std::move would make a copy.
            tweens.move(held, centre, Durations::DurationMovingMerge).onComplete(std::move(done));
        });
}

}  // namespace convoy
