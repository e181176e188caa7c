/*
 * Switches the HUD's small effects and notice badges, and tells where its parts stand in the
 * world. The speed-up and more-cash effects follow their events, while the badges, the coin effect
 * and the lucky-wheel icon are switched by direct calls. The wheel icon's tween loops until
 * DisableLuckyWheel ends it. The position getters share WorldPositionOf and differ only in the
 * object they pass.
 */
#include "core/vector.h"
#include "platform/engine.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// The lucky-wheel icon's beckoning: one swell per this many seconds, for as long as a spin is free.
constexpr float kWheelBeckonSeconds = 0.8f;

// Only when it changes, so a badge that is already lit is left alone.
void SetBadge(const platform::ObjectRef<platform::SceneObject>& badge, bool state) {
    if (platform::SceneObject* target = badge.get(); target != nullptr && target->activeSelf() != state)
        target->setActive(state);
}

}  // namespace

void UIGameManager::EnableLuckyWheel() {
    platform::SceneObject* icon = parts_.transform_icon_lucky_wheel.get();
    if (icon == nullptr) return;
    engine().tweens().completeTweensOf(*icon);
    // A loop count of -1 repeats without end, so the icon keeps swelling every 0.8 seconds until
    // DisableLuckyWheel is called.
    engine()
        .tweens()
        .punchScale(*icon, Vector::Vector3PunchScale * 2.0f, kWheelBeckonSeconds, 2)
        .setLoops(-1);
}

void UIGameManager::DisableLuckyWheel() {
    platform::SceneObject* icon = parts_.transform_icon_lucky_wheel.get();
    if (icon == nullptr) return;
    // Killing a tween leaves the icon at whatever size it had reached, so rotation and scale are
    // put back by hand. The kill comes first, or the running tween could write over the reset
    // values.
    engine().tweens().killTweensOf(*icon);
    icon->transform().setLocalRotation(0.0f);
    icon->transform().setLocalScale(Vector::Vector3One);
}

void UIGameManager::SetStateFxXCoins(bool state) { SetActive(parts_.FxX5Coins, state); }

void UIGameManager::OnSpeedUp(const EventPayload& payload) {
    const bool* state = std::get_if<bool>(&payload);
    // A payload without a bool turns the effect off, unlike OnSetStateInteractUI, which then keeps
    // its state.
    SetActive(parts_.FxSpeedUp, state != nullptr && *state);
}

void UIGameManager::OnMoreCash(const EventPayload& payload) {
    const bool* state = std::get_if<bool>(&payload);
    // Same rule as OnSpeedUp: only a bool that is true lights the effect.
    SetActive(parts_.FxMultiCoins, state != nullptr && *state);
}

void UIGameManager::SetStateNoticeEquipments(bool state) {
    SetBadge(parts_.transform_notice_equipments, state);
}

void UIGameManager::SetStateNoticeShop(bool state) { SetBadge(parts_.transform_notice_shop, state); }

platform::Vector3 UIGameManager::PositionBox() const {
    return WorldPositionOf(*this, ObjectOf(parts_.item_price_buy));
}

platform::Vector3 UIGameManager::GetPositionSpeedUpButton() const {
    return WorldPositionOf(*this, parts_.transform_speed_up_button.get());
}
platform::Vector3 UIGameManager::GetPositionTouchBox() const {
    // This is the vehicle picture that InitDataBuy sets, not the price label that PositionBox
    // uses.
    return WorldPositionOf(*this, ObjectOf(parts_.item_icon));
}
platform::Vector3 UIGameManager::GetPositionShopButton() const {
    return WorldPositionOf(*this, parts_.transform_shop_button.get());
}
platform::Vector3 UIGameManager::GetPositionEquipmentsButton() const {
    return WorldPositionOf(*this, parts_.transform_equipments_button.get());
}
platform::Vector3 UIGameManager::GetPositionHubDiamonds() const {
    return WorldPositionOf(*this, parts_._TransformHubDiamonds.get());
}
platform::Vector3 UIGameManager::GetPositionHubCoca() const {
    return WorldPositionOf(*this, parts_._TransformHubCoca.get());
}
platform::Vector3 UIGameManager::GetPositionHubExp() const {
    // Experience has no object of its own here; its rewards land on the level text.
    return WorldPositionOf(*this, ObjectOf(parts_._TextLevel));
}
platform::Vector3 UIGameManager::GetPositionHubCoins() const {
    return WorldPositionOf(*this, ObjectOf(parts_._TextCoins));
}

}  // namespace convoy
