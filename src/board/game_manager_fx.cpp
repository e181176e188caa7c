/*
 * Plays the board's small effects: pops, moves, shakes, flying stars, coin texts and turning rays.
 * Effects on a caller's object first deal with a tween already running on it, then start their own
 * and report back through an optional callback. Stars, rising texts and rays come from the object
 * pool and are placed before they are switched on. Flights towards the interface ask the HUD for
 * their end point and fall back to fixed points without one.
 */
#include <functional>
#include <string>
#include <utility>

#include "board/game_manager.h"
#include "core/durations.h"
#include "core/pool_extension.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "core/vector.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/i_player_hud.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

std::string IntegerText(double profit, int unit) {
    if (ApplicationManager* application = ApplicationManager::Instance())
        return application->AppendFromUnit(profit, unit);
    return std::to_string(static_cast<long long>(profit));
}

// A vehicle's pop in or out: it grows or shrinks to `to` with `ease`, then `OnCompleted` runs.
void ScaleTo(platform::TweenRunner& tweens, platform::SceneObject& target, platform::Vector3 to,
             platform::Ease ease, std::function<void()> OnCompleted) {
    auto tween = tweens.scale(target, to, Durations::DurationMoving).setEase(ease);
    // An empty callback is not attached, since calling an empty std::function throws.
    if (OnCompleted) tween.onComplete(std::move(OnCompleted));
}

// Without a HUD the stars and coins fly to the top of the screen.
constexpr platform::Vector3 kNoHudExp{0.0f, 7.5f, 0.0f};
constexpr platform::Vector3 kNoHudCoins{1.5f, 7.5f, 0.0f};

}  // namespace

platform::Vector3 GameManager::ExpDisplay() {
    const IPlayerHud* hud = Seam<IPlayerHud>::Instance();
    return hud != nullptr ? hud->GetPositionHubExp() : kNoHudExp;
}

platform::Vector3 GameManager::CoinDisplay() {
    const IPlayerHud* hud = Seam<IPlayerHud>::Instance();
    return hud != nullptr ? hud->GetPositionHubCoins() : kNoHudCoins;
}

void GameManager::FxEarnCoin(double profit, int unit, platform::Vector3 position) {
    // The coins are the player's when they land on the display (at once, without effects to fly them).
    GameActionManager::FlyCoins(position, CoinDisplay(), {profit, unit});
    // Only the floating text depends on the instance; the coins were already handed over above.
    if (GameActionManager* effects = GameActionManager::Instance())
        effects->FxDisplayGold(position, "+" + IntegerText(profit, unit));
}

// Display only: no coins are paid here, and with no pooled text the call does nothing.
void GameManager::FxDisplayEarnCoin(double profit, int unit, platform::Vector3 position) {
    if (platform::SceneObject* text = PoolExtension::GetPool(PoolEnums::PoolId::FxRaiseGold, false)) {
        if (auto* label = text->getComponentInChildren<platform::Label>(true))
            label->setText(IntegerText(profit, unit));
        text->transform().setPosition(position);
        text->setActive(true);
        engine().tweens().move(*text, position + platform::Vector3{0.0f, RaiseHeight, 0.0f},
                               Durations::DurationMovingUpFx);
    }
}

void GameManager::FxMoveNode(platform::Vector3 position, platform::SceneObject& target,
                             Callback OnCompleted) {
    // The earlier tween is brought to its end first, so two tweens never pull the same object to
    // different places.
    engine().tweens().completeTweensOf(target, true);
    auto tween = engine().tweens().move(target, position, Durations::DurationMoving);
    if (OnCompleted) tween.onComplete(std::move(OnCompleted));
}

void GameManager::FxPutNode(platform::SceneObject& target, Callback OnCompleted) {
    // Must come before the scale is set: finishing an older pop afterwards would overwrite the
    // starting size. OutBack then overshoots full size a little before settling on it.
    engine().tweens().completeTweensOf(target, true);
    target.transform().setLocalScale(Vector::Vector3One * PutScale);
    ScaleTo(engine().tweens(), target, Vector::Vector3One, platform::Ease::OutBack, std::move(OnCompleted));
}

void GameManager::FxTapNode(platform::SceneObject& target, Callback OnCompleted) {
    // A tap on an object already in motion leaves that motion alone, so quick taps do not restart
    // the pop. The callback still runs, at once and before this method returns.
    if (engine().tweens().isTweening(target)) {
        if (OnCompleted) OnCompleted();
        return;
    }
    FxPutNode(target, std::move(OnCompleted));
}

void GameManager::FxAppear(platform::SceneObject& target, Callback OnCompleted) {
    engine().tweens().completeTweensOf(target, true);
    target.transform().setLocalScale(Vector::Vector3Zero);
    ScaleTo(engine().tweens(), target, Vector::Vector3One, platform::Ease::OutBack, std::move(OnCompleted));
}

void GameManager::FxDeAppear(platform::SceneObject& target, Callback OnCompleted) {
    engine().tweens().completeTweensOf(target, true);
    // Shrinks from whatever scale the target has now; InBack swells it slightly first. The object
    // stays active at scale zero, so hiding or pooling it is up to the callback.
    ScaleTo(engine().tweens(), target, Vector::Vector3Zero, platform::Ease::InBack, std::move(OnCompleted));
}

void GameManager::FxStarsExp(platform::Vector3 start, platform::Vector3 end, Callback OnCompleted) {
    platform::SceneObject* star = PoolExtension::GetPool(PoolEnums::PoolId::FxStarExp, false);
    if (star == nullptr) {
        // No star to fly: the experience must not be lost with it.
        if (OnCompleted) OnCompleted();
        return;
    }
    star->transform().setPosition(start);
    star->setActive(true);
    engine()
        .tweens()
        .move(*star, end, Durations::DurationMovingUpFx)
        .onComplete([this, star, end, done = std::move(OnCompleted)] {
            // The callback comes first, so what the star carries is settled on landing, before the
            // sound and the firework. The star goes back to the pool only here, once its flight
            // has ended.
            if (done) done();
            SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Stars);
            PoolExtension::SetPool(PoolEnums::PoolId::FxStarExp, *star);
            if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxFireWork(end);
        });
}

void GameManager::FXSunshine(platform::Vector3 position) {
    platform::SceneObject* sunshine = PoolExtension::GetPool(PoolEnums::PoolId::FxSunshine, false);
    if (sunshine == nullptr) return;
    SizeSunshine(*sunshine);
    sunshine->transform().setPosition(position);
    sunshine->setActive(true);
    // The rays turn slowly while they shine.
    platform::Transform& rays = sunshine->transform();
    // A pooled object may still carry the spin of its last use. It is killed, not completed, and
    // the angle is reset, so the new turn starts from 0 with nothing else driving the rotation.
    engine().tweens().killTweensOf(*sunshine);
    rays.setLocalRotation(0.0f);
    engine()
        .tweens()
        .floatTo([&rays] { return rays.localRotation(); },
                 [&rays](float degrees) { rays.setLocalRotation(degrees); }, SunshineTurn, SunshineTurnTime,
                 sunshine)
        .setEase(platform::Ease::Linear);
}

void GameManager::FxShakeScale(platform::SceneObject& target) {
    // A punch swings around the scale it starts from, so an unfinished one is completed first;
    // otherwise repeated shakes could leave the target at a distorted size.
    engine().tweens().completeTweensOf(target, true);
    engine().tweens().punchScale(target, Vector::Vector3PunchScale, Durations::DurationShakeScale, 10, 1.0f);
}

void GameManager::onApplicationPause(bool paused) {
    // The finger that held a vehicle is gone with the focus: the vehicle goes back to its cell.
    if (paused) LetGo();
}

}  // namespace convoy
