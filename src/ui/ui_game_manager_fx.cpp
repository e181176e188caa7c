#include <algorithm>
#include <string>
#include <utility>

#include "combat/enemy_manager.h"
#include "combat/wave_texts.h"
#include "core/application_language.h"
#include "core/contains.h"
#include "core/durations.h"
#include "core/vector.h"
#include "economy/player_data.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::layout::SetFill;
using platform::layout::SetText;

// How long each banner stays up once it has popped in.
constexpr double kNewWaveSeconds = 2.0;
constexpr double kGameOverTitleSeconds = 1.0;
constexpr double kGameOverSeconds = 2.5;
// The lucky-wheel icon's beckoning: one swell per this many seconds, for as long as a spin is free.
constexpr float kWheelBeckonSeconds = 0.8f;

// A tip longer than this many characters goes on two lines, split at the space nearest its middle.
constexpr std::size_t kTipLineLength = 40;

std::pair<std::string, std::string> SplitTip(const std::string& tip) {
    if (tip.size() <= kTipLineLength) return {tip, {}};
    const std::size_t middle = tip.size() / 2;
    const std::size_t before = tip.rfind(' ', middle);
    const std::size_t after = tip.find(' ', middle);
    std::size_t cut = before;
    if (cut == std::string::npos || (after != std::string::npos && after - middle < middle - before))
        cut = after;
    if (cut == std::string::npos) return {tip, {}};
    return {tip.substr(0, cut), tip.substr(cut + 1)};
}

void SetActive(const platform::ObjectRef<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* target = object.get()) target->setActive(active);
}

// Only when it changes, so a badge that is already lit is left alone.
void SetBadge(const platform::ObjectRef<platform::SceneObject>& badge, bool state) {
    if (platform::SceneObject* target = badge.get(); target != nullptr && target->activeSelf() != state)
        target->setActive(state);
}

void PopIn(platform::SceneObject& target) {
    platform::TweenRunner& tweens = target.engine().tweens();
    tweens.completeTweensOf(target);
    target.transform().setLocalScale(Vector::Vector3Zero);
    tweens.scale(target, Vector::Vector3One, Durations::DurationScale).setEase(platform::Ease::OutBack);
}

platform::SceneObject* ObjectOf(const platform::ObjectRef<platform::TextLabel>& label) {
    platform::TextLabel* text = label.get();
    return text != nullptr ? &text->sceneObject() : nullptr;
}

platform::SceneObject* ObjectOf(const platform::ObjectRef<platform::UiImage>& image) {
    platform::UiImage* picture = image.get();
    return picture != nullptr ? &picture->sceneObject() : nullptr;
}

}  // namespace

platform::Routine UIGameManager::EnableNewWave(std::string text) {
    SetActive(parts_.transform_new_wave, true);
    SetActive(parts_.transform_game_over, false);
    if (platform::TextLabel* label = parts_.text_new_wave.get()) {
        label->setText(text);
        PopIn(label->sceneObject());
    }
    co_await platform::WaitForSeconds{Durations::DurationScale};
    co_await platform::WaitForSeconds{kNewWaveSeconds};
    SetActive(parts_.transform_new_wave, false);
    co_await platform::NextFrame{};
}

platform::Routine UIGameManager::EnableGameOver(std::string title, std::string description) {
    SetActive(parts_.transform_game_over, true);
    SetActive(parts_.transform_new_wave, false);
    platform::SceneObject* titleObject = ObjectOf(parts_.text_game_over);
    platform::SceneObject* descriptionObject = ObjectOf(parts_.text_description_game_over);
    platform::SceneObject* tipObject = ObjectOf(parts_.text_description_tips_game);
    platform::SceneObject* restObject = ObjectOf(parts_.text_description_tips_game_rest);
    if (titleObject != nullptr) {
        parts_.text_game_over->setText(title);
        PopIn(*titleObject);
    }
    if (descriptionObject != nullptr) {
        parts_.text_description_game_over->setText(description);
        descriptionObject->setActive(false);
    }
    auto [tip, rest] = SplitTip(ApplicationLanguage::GetRandomTipsGame());
    if (restObject != nullptr)
        parts_.text_description_tips_game_rest->setText(rest);
    else
        tip += rest.empty() ? "" : " " + rest;
    if (tipObject != nullptr) {
        parts_.text_description_tips_game->setText(tip);
        tipObject->setActive(false);
    }
    co_await platform::WaitForSeconds{Durations::DurationScale};
    co_await platform::WaitForSeconds{kGameOverTitleSeconds};
    // Looked up again: the labels may have gone while the banner waited.
    for (platform::SceneObject* line :
         {ObjectOf(parts_.text_description_game_over), ObjectOf(parts_.text_description_tips_game)}) {
        if (line == nullptr) continue;
        line->setActive(true);
        PopIn(*line);
    }
    co_await platform::WaitForSeconds{Durations::DurationScale};
    co_await platform::WaitForSeconds{kGameOverSeconds};
    co_await platform::NextFrame{};
    SetActive(parts_.transform_game_over, false);
}

void UIGameManager::UpdateWaveProgress() {
    const EnemyManager* enemies = EnemyManager::Instance();
    if (enemies == nullptr) return;
    SetText(parts_.text_wave, WaveTexts::NewWave(PlayerData::LevelRound));
    // The round's share done: the wave levels behind, and the kills of the one being fought.
    const int levels = std::max(1, enemies->LastWaveLevel());
    const float ofLevel = enemies->TotalInWave() > 0 ? static_cast<float>(enemies->Destroyed()) /
                                                           static_cast<float>(enemies->TotalInWave())
                                                     : 0.0f;
    const float done =
        (static_cast<float>(enemies->WaveLevel() - 1) + std::min(ofLevel, 1.0f)) / static_cast<float>(levels);
    SetFill(parts_.bar_wave_progress, std::clamp(done, 0.0f, 1.0f));
}

void UIGameManager::EnableLuckyWheel() {
    platform::SceneObject* icon = parts_.transform_icon_lucky_wheel.get();
    if (icon == nullptr) return;
    engine().tweens().completeTweensOf(*icon);
    engine()
        .tweens()
        .punchScale(*icon, Vector::Vector3PunchScale * 2.0f, kWheelBeckonSeconds, 2)
        .setLoops(-1);
}

void UIGameManager::DisableLuckyWheel() {
    platform::SceneObject* icon = parts_.transform_icon_lucky_wheel.get();
    if (icon == nullptr) return;
    engine().tweens().killTweensOf(*icon);
    icon->transform().setLocalRotation(0.0f);
    icon->transform().setLocalScale(Vector::Vector3One);
}

void UIGameManager::SetStateFxXCoins(bool state) { SetActive(parts_.FxX5Coins, state); }

void UIGameManager::OnSpeedUp(const EventPayload& payload) {
    const bool* state = std::get_if<bool>(&payload);
    SetActive(parts_.FxSpeedUp, state != nullptr && *state);
}

void UIGameManager::OnMoreCash(const EventPayload& payload) {
    const bool* state = std::get_if<bool>(&payload);
    SetActive(parts_.FxMultiCoins, state != nullptr && *state);
}

void UIGameManager::SetStateNoticeEquipments(bool state) {
    SetBadge(parts_.transform_notice_equipments, state);
}

void UIGameManager::SetStateNoticeShop(bool state) { SetBadge(parts_.transform_notice_shop, state); }

void UIGameManager::FxShakeDiamonds() { FxShake(parts_.transform_diamonds.get()); }

void UIGameManager::FxShakeBox() { FxShake(parts_.transform_box.get()); }

void UIGameManager::FxShake(platform::SceneObject* target) {
    if (target == nullptr) return;
    platform::TweenRunner& tweens = engine().tweens();
    tweens.completeTweensOf(*target);
    tweens.punchScale(*target, Vector::Vector3One * Contains::ShakeScale, Durations::DurationShake, 10, 0.5f);
}

platform::Vector3 UIGameManager::WorldPositionOf(const platform::SceneObject* element) const {
    if (element == nullptr) return Vector::Vector3Null;
    const platform::UiRect* rect = platform::NearestUiRect(*element);
    if (rect == nullptr) return element->transform().position();
    const platform::Vec2 world = platform::MainCamera(engine()).screenToWorld(rect->screenRect().centre());
    return {world.x, world.y, 0.0f};
}

platform::Vector3 UIGameManager::PositionBox() const {
    return WorldPositionOf(ObjectOf(parts_.item_price_buy));
}

platform::Vector3 UIGameManager::GetPositionSpeedUpButton() const {
    return WorldPositionOf(parts_.transform_speed_up_button.get());
}
platform::Vector3 UIGameManager::GetPositionTouchBox() const {
    return WorldPositionOf(ObjectOf(parts_.item_icon));
}
platform::Vector3 UIGameManager::GetPositionShopButton() const {
    return WorldPositionOf(parts_.transform_shop_button.get());
}
platform::Vector3 UIGameManager::GetPositionEquipmentsButton() const {
    return WorldPositionOf(parts_.transform_equipments_button.get());
}
platform::Vector3 UIGameManager::GetPositionHubDiamonds() const {
    return WorldPositionOf(parts_._TransformHubDiamonds.get());
}
platform::Vector3 UIGameManager::GetPositionHubCoca() const {
    return WorldPositionOf(parts_._TransformHubCoca.get());
}
platform::Vector3 UIGameManager::GetPositionHubExp() const {
    return WorldPositionOf(ObjectOf(parts_._TextLevel));
}
platform::Vector3 UIGameManager::GetPositionHubCoins() const {
    return WorldPositionOf(ObjectOf(parts_._TextCoins));
}

}  // namespace convoy
