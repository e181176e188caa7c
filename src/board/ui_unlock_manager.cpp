/*
 * Fills the new-vehicle panel, plays its reveal and passes its two buttons on to UnlockManager.
 * Init sets the pictures and texts and starts the Reveal routine, while EnableHud makes the panel
 * visible. isRunningUnlocked_ is set from Init until Reveal ends; meanwhile another Init does
 * nothing, and the buttons are hidden and their handlers return at once.
 */
#include "board/ui_unlock_manager.h"

#include "board/unlock_manager.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/game_action_manager.h"
#include "platform/engine.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using platform::Vector3;
using platform::layout::SetFill;
using platform::layout::SetText;

// The double-reward button promises this many times the reward.
constexpr std::string_view kDoubleTimes = "2";

}  // namespace

void UIUnlockManager::awake() {
    if (parts_.panel) parts_.panel->setActive(false);
    if (parts_.button_close) parts_.button_close->addOnClick([this] { Close(); });
    if (parts_.button_double_reward)
        parts_.button_double_reward->addOnClick([this] { WatchAdsDoubleReward(); });
}

const std::string& UIUnlockManager::Picture() const {
    static const std::string none;
    return parts_.picture ? parts_.picture->picture : none;
}

bool UIUnlockManager::IsOpen() const { return parts_.panel && parts_.panel->activeSelf(); }

void UIUnlockManager::Init(std::string_view icon, float speed, float earning, float damage,
                           std::string_view name_item, const ItemNodeData& data) {
    // Two reveals at once would scale the same picture, and the first to finish would release the
    // buttons too early.
    if (isRunningUnlocked_) return;
    isRunningUnlocked_ = true;
    ShowButtons(false);
    if (parts_.picture) parts_.picture->picture = icon;
    SetFill(parts_.bar_earning, earning);
    SetFill(parts_.bar_speed, speed);
    SetFill(parts_.bar_damage, damage);
    SetText(parts_.text_name, name_item);
    SetText(parts_.text_level,
            FormatText(ApplicationLanguage::Text_description_lv, std::to_string(data.Level)));
    // The same rate text as the HUD's income line.
    SetText(parts_.text_earning,
            FormatText(ApplicationLanguage::Text_description_earning_each_sec,
                       EarningManager::RateText({data.ProfitPerSec, data.ProfitPerSecUnit})));
    startRoutine(Reveal());
}

platform::Routine UIUnlockManager::Reveal() {
    platform::SceneObject* picture = parts_.picture ? &parts_.picture->sceneObject() : nullptr;
    // Shrunk to nothing before the pause, so the picture stays unseen until it pops.
    if (picture != nullptr) picture->transform().setLocalScale({});
    co_await platform::WaitForSeconds{RevealDelay};
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::NewItems);
    if (picture != nullptr) {
        // OutBack runs past its target and settles back, so the picture briefly grows beyond 1.2
        // before it rests there.
        engine()
            .tweens()
            .scale(*picture, Vector3{1.0f, 1.0f, 1.0f} * RevealScale, RevealPopTime)
            .setEase(platform::Ease::OutBack);
    }
    // Lasts as long as the tween, so the effects below start when the picture has reached its
    // resting size.
    co_await platform::WaitForSeconds{RevealPopTime};
    if (GameActionManager* effects = GameActionManager::Instance();
        effects != nullptr && picture != nullptr) {
        effects->InstanceFxTapFlower(picture->transform().position());
        effects->InstanceFxTapBox(picture->transform().position());
    }
    // Cleared before the buttons appear, since their handlers ignore taps while it is set. That
    // comes about 0.7 seconds after Init: 0.5 of pause and 0.2 of pop.
    isRunningUnlocked_ = false;
    ShowButtons(true);
}

void UIUnlockManager::ShowButtons(bool shown) {
    // Hidden while the buttons would ignore taps: a button on screen always answers.
    for (platform::Button* button : {parts_.button_close.get(), parts_.button_double_reward.get()}) {
        if (button == nullptr) continue;
        button->sceneObject().setActive(shown);
    }
}

void UIUnlockManager::SetRewardText(std::string_view text) { SetText(parts_.text_reward, text); }

void UIUnlockManager::EnableHud() {
    if (parts_.panel) parts_.panel->setActive(true);
    // The fixed labels are written again at each opening, so a language changed while the panel
    // was closed shows here.
    RefreshLanguage();
}

void UIUnlockManager::Disable() {
    if (parts_.panel) parts_.panel->setActive(false);
}

// Covers only the fixed labels. The name, level, earning and reward texts come from Init and
// SetRewardText and keep their wording until those run again.
void UIUnlockManager::RefreshLanguage() {
    SetText(parts_.label_earning, ApplicationLanguage::Text_label_earning);
    SetText(parts_.label_speed, ApplicationLanguage::Text_label_speed);
    SetText(parts_.label_damage, ApplicationLanguage::Text_label_damage);
    SetText(parts_.label_unlocked, ApplicationLanguage::Text_label_unlocked);
    SetText(parts_.label_double_reward,
            FormatText(ApplicationLanguage::Text_description_revenue_from_ads, kDoubleTimes));
}

void UIUnlockManager::Close() {
    if (isRunningUnlocked_) return;
    UnlockManager* manager = UnlockManager::Instance();
    if (manager == nullptr) return;
    // OnGetReward closes the panel too, but only while a reward is pending. Closing it here first
    // lets the button work in either case.
    manager->DisableHud();
    manager->OnGetReward(1);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

void UIUnlockManager::WatchAdsDoubleReward() {
    if (isRunningUnlocked_) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The panel stays open while the video is offered. A watched one closes it through
    // OnGetReward; otherwise the player can still close it for the single reward.
    if (UnlockManager* manager = UnlockManager::Instance()) manager->DoubleReward();
}

}  // namespace convoy
