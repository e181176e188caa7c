/*
 * Runs the settings panel: a tap handler plays the click first, then either flips a stored flag
 * and applies it, or opens another dialog or page. The flags live in Contains rather than here, so
 * the panel holds no copy that could disagree with the store. PlaceSwitch reads the flag back
 * through IsOn and so has to run after Flip. The panel hides itself on awake, and EnableHud
 * refreshes switches, flag picture and texts at each opening.
 */
#include "features/ui_setting_manager.h"

#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "features/setting_manager.h"
#include "platform/engine.h"
#include "platform/ui/ui_layout.h"
#include "ui/ui_consent_dialog.h"
#include "ui/ui_language_manager.h"

namespace convoy {
namespace {

using platform::layout::SetText;

constexpr int kNormalFrameRate = 60;
constexpr int kBatteryFrameRate = 30;

// Writes the opposite of the stored flag and nothing more: the caller moves the knob and applies
// the setting. A new switch needs a case both here and in IsOn.
void Flip(SettingSwitch which) {
    switch (which) {
        case SettingSwitch::Sound:
            Contains::SetIsSoundOn(!Contains::IsSoundOn());
            break;
        case SettingSwitch::Music:
            Contains::SetIsMusicOn(!Contains::IsMusicOn());
            break;
        case SettingSwitch::BatterySaver:
            Contains::SetIsBatteryOn(!Contains::IsBatteryOn());
            break;
        case SettingSwitch::Notification:
            Contains::SetIsNotificationOn(!Contains::IsNotificationOn());
            break;
    }
}

}  // namespace

bool UISettingManager::IsOn(SettingSwitch which) {
    switch (which) {
        case SettingSwitch::Sound:
            return Contains::IsSoundOn();
        case SettingSwitch::Music:
            return Contains::IsMusicOn();
        case SettingSwitch::BatterySaver:
            return Contains::IsBatteryOn();
        case SettingSwitch::Notification:
            return Contains::IsNotificationOn();
    }
    // Reached only by a value outside the four enumerators; such a switch reads as off.
    return false;
}

void UISettingManager::awake() { DisableHud(); }

void UISettingManager::EnableHud() {
    if (parts_.transformSettingHud) parts_.transformSettingHud->setActive(true);
    // The cast relies on the enumerators running from 0 to SettingSwitchCount - 1 without gaps.
    // Passing false makes the knobs jump, so the panel does not open with them sliding.
    for (int i = 0; i < SettingSwitchCount; ++i) PlaceSwitch(static_cast<SettingSwitch>(i), false);
    if (parts_.iconLanguage) parts_.iconLanguage->picture = "flag_" + PlayerData::DefaultLanguage;
    // The texts follow the language only when the panel opens.
    SetText(parts_.labelLanguage, ApplicationLanguage::Text_label_language);
    SetText(parts_.labelMusic, ApplicationLanguage::Text_label_music);
    SetText(parts_.labelSettings, ApplicationLanguage::Text_label_settings);
    SetText(parts_.labelSound, ApplicationLanguage::Text_label_sound);
    SetText(parts_.labelDescriptionFollow, ApplicationLanguage::Text_description_follow_and_talk_us);
    SetText(parts_.labelBatterySaver, ApplicationLanguage::Text_label_battery_saver);
    SetText(parts_.labelNotification, ApplicationLanguage::Text_label_notification);
    SetText(parts_.labelRateUs, ApplicationLanguage::Text_label_rate_me);
    SetText(parts_.labelPrivacy, ApplicationLanguage::Text_label_consent_title);
    SetText(parts_.labelVersion, GameConfig::FormatVersionLabel(GameConfig::ApplicationVersion));
}

void UISettingManager::DisableHud() {
    if (parts_.transformSettingHud) parts_.transformSettingHud->setActive(false);
}

// A layout without the panel object counts as not shown.
bool UISettingManager::IsShown() const {
    return parts_.transformSettingHud && parts_.transformSettingHud->activeSelf();
}

// The two ends lie symmetrically about 0, half a track out less half a knob. With a track 100 wide
// and a knob 40 wide, on is 50 - 20 = 30 and off is 20 - 50 = -30.
void UISettingManager::PlaceSwitch(SettingSwitch which, bool animated) {
    const SwitchParts& parts = parts_.switches[static_cast<std::size_t>(which)];
    const bool on = IsOn(which);
    if (parts.image) parts.image->picture = on ? ActivePicture : InactivePicture;
    // The picture is already set by now, so a layout with only an image still tells on from off.
    // The position needs both widths.
    if (!parts.knob || !parts.track) return;
    platform::UiRect& knob = *parts.knob.get();
    const float track = parts.track->size.x;
    const float width = knob.size.x;
    const float x = on ? track / 2.0f - width / 2.0f : width / 2.0f - track / 2.0f;
    auto& tweens = engine().tweens();
    // A second tap within KnobSeconds finds the first slide still running; it is finished first so
    // that two tweens do not write the same x.
    tweens.completeTweensOf(knob.sceneObject());
    if (!animated) {
        knob.anchoredPosition.x = x;
        return;
    }
    // The slide outlives this call, so the callbacks hold their own ObjectRef and test it at each
    // use instead of keeping the local reference to the knob.
    platform::ObjectRef<platform::UiRect> moving = parts.knob;
    tweens.floatTo([moving] { return moving ? moving->anchoredPosition.x : 0.0f; },
                   [moving](float at) {
                       if (moving) moving->anchoredPosition.x = at;
                   },
                   x, KnobSeconds, &knob.sceneObject());
}

void UISettingManager::Tap() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

void UISettingManager::SetSound() {
    // The tap is played before the flip: heard when sound goes off, not when it comes on.
    Tap();
    Flip(SettingSwitch::Sound);
    PlaceSwitch(SettingSwitch::Sound, true);
    // Read after the flip, so the sound manager gets the new state.
    SoundManagerExtension::SetStateSound(Contains::IsSoundOn());
}

void UISettingManager::SetMusic() {
    Tap();
    Flip(SettingSwitch::Music);
    PlaceSwitch(SettingSwitch::Music, true);
    SoundManagerExtension::SetStateMusic(Contains::IsMusicOn());
}

void UISettingManager::InteractSaveBattery() {
    Tap();
    Flip(SettingSwitch::BatterySaver);
    // Applied straight after the flip: 30 frames a second with the saver on, 60 with it off.
    engine().time().setTargetFrameRate(Contains::IsBatteryOn() ? kBatteryFrameRate : kNormalFrameRate);
    PlaceSwitch(SettingSwitch::BatterySaver, true);
}

void UISettingManager::InteractNotification() {
    Tap();
    Flip(SettingSwitch::Notification);
    PlaceSwitch(SettingSwitch::Notification, true);
}

void UISettingManager::OpenLanguage() {
    Tap();
    if (UILanguageManager* picker = UILanguageManager::InstanceAwake()) picker->EnableHud();
}

void UISettingManager::InteractRateUs() {
    Tap();
    if (ApplicationManager* app = ApplicationManager::Instance()) app->OpenUrlStore();
}

void UISettingManager::OpenTwitterFanpage() {
    Tap();
    OpenPage(parts_.twitterFanpage);
}

void UISettingManager::OpenFacebookFanpage() {
    Tap();
    OpenPage(parts_.facebookFanpage);
}

void UISettingManager::OpenConsent() {
    Tap();
    if (UIConsentDialog* consent = UIConsentDialog::InstanceAwake()) consent->OpenConsentSettings();
}

void UISettingManager::OpenPage(const std::string& url) {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->OpenUrl(url);
}

// Closing goes through the manager when there is one, so its own DisableHud runs; without one the
// panel just hides itself.
void UISettingManager::CloseHud() {
    Tap();
    if (SettingManager* manager = SettingManager::Instance()) {
        manager->DisableHud();
    } else {
        DisableHud();
    }
}

}  // namespace convoy
