/*
 * Grows the bonus balloon in and out with scale tweens, fills it and its dialog with the prize,
 * and passes clicks and the end of a flight to the handlers. The active flags of the balloon and
 * dialog objects are the only record of what is showing, so IsOut and IsDialogOpen read them
 * directly. awake starts with both hidden; Appear and Leave then move the balloon between its two
 * states, each dropping the other's unfinished tween first.
 */
#include "features/ui_bonus_balloon.h"

#include "features/feature_layout.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/ui_layout.h"
#include "ui/fx_moving.h"

namespace convoy {
namespace {

using platform::layout::SetText;

constexpr float kOutScale = 1.2f;

}  // namespace

void UIBonusBalloon::awake() {
    if (parts_.transform_bonus_coins) parts_.transform_bonus_coins->sceneObject().setActive(false);
    CloseDialog();
    // The handlers are read at each click: the manager gives them once it wakes.
    feature_layout::ForwardClicks(parts_.balloonButton, handlers_.take);
    feature_layout::ForwardClicks(parts_.videoButton, handlers_.video);
    feature_layout::ForwardClicks(parts_.closeButton, handlers_.close);
    if (auto* flyer = FlyerOf(parts_)) {
        flyer->OnMovingEnd.Add([this] {
            // An empty std::function throws when called, so a flight that ends before the handlers
            // are set is ignored.
            if (handlers_.flightEnd) handlers_.flightEnd();
        });
    }
}

FxMoving* UIBonusBalloon::FlyerOf(const BonusBalloonParts& parts) {
    return parts.transform_bonus_coins ? parts.transform_bonus_coins->getComponent<FxMoving>() : nullptr;
}

void UIBonusBalloon::Appear() {
    platform::UiRect* balloon = parts_.transform_bonus_coins.get();
    if (balloon == nullptr) return;
    platform::SceneObject& object = balloon->sceneObject();
    // Switched on, its flyer starts a crossing from one side or the other.
    object.setActive(true);
    // A shrink left over from Leave would pull the scale back to zero and then switch the object
    // off.
    engine().tweens().killTweensOf(object);
    object.transform().setLocalScale({0.0f, 0.0f, 1.0f});
    engine().tweens().scale(object, {kOutScale, kOutScale, 1.0f}, GrowSeconds);
}

void UIBonusBalloon::Leave() {
    platform::UiRect* balloon = parts_.transform_bonus_coins.get();
    if (balloon == nullptr || !balloon->sceneObject().activeSelf()) return;
    platform::SceneObject& object = balloon->sceneObject();
    engine().tweens().killTweensOf(object);
    // The shrink ends GrowSeconds later, when the object may already be destroyed, so the callback
    // holds a reference it can test.
    platform::ObjectRef<platform::SceneObject> gone = object.ref();
    engine()
        .tweens()
        .scale(object, {0.0f, 0.0f, 1.0f}, GrowSeconds)
        .setEase(platform::Ease::InBack)
        .onComplete([gone] {
            if (gone) gone->setActive(false);
        });
}

// Stays true while the balloon shrinks, because Leave switches the object off only when the tween
// completes.
bool UIBonusBalloon::IsOut() const {
    return parts_.transform_bonus_coins && parts_.transform_bonus_coins->sceneObject().activeSelf();
}

void UIBonusBalloon::ShowPrize(std::string_view currency, std::string_view value, std::string_view prize) {
    for (const auto& icon : {parts_.icon_currency, parts_.icon_currency_ui}) {
        if (!icon) continue;
        icon->picture = currency;
        icon->sceneObject().setActive(!currency.empty());
    }
    SetText(parts_.label_value_get, value);
    SetText(parts_.dialogValue, value);
    if (parts_.icon_reward) parts_.icon_reward->picture = prize;
}

void UIBonusBalloon::OpenDialog(std::string_view title, std::string_view description,
                                std::string_view videoLabel) {
    SetText(parts_.videoLabel, videoLabel);
    SetText(parts_.label_bonus_reward, title);
    SetText(parts_.description_watch_ads, description);
    if (parts_.transform_hub_reward) parts_.transform_hub_reward->setActive(true);
}

void UIBonusBalloon::CloseDialog() {
    if (parts_.transform_hub_reward) parts_.transform_hub_reward->setActive(false);
}

bool UIBonusBalloon::IsDialogOpen() const {
    return parts_.transform_hub_reward && parts_.transform_hub_reward->activeSelf();
}

platform::Vector3 UIBonusBalloon::WorldPosition() const {
    const platform::UiRect* balloon = parts_.transform_bonus_coins.get();
    if (balloon == nullptr) return {};
    // The element's rectangle is in screen coordinates, so its centre goes through the camera to
    // become a world point.
    const platform::Vec2 world = platform::MainCamera(engine()).screenToWorld(balloon->screenRect().centre());
    return {world.x, world.y, 0.0f};
}

}  // namespace convoy
