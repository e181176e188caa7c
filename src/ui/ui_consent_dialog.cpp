/*
 * Asks the player for consent to ads and to analytics, stores each answer as "true" or "false"
 * text and sends it as an engine message to the object named in GetUserConsent. That call comes
 * first: it sets the receiver, passes on stored answers and opens the dialog if one is missing.
 * The toggles change only the choices in memory; Save closes the dialog and hands both to Answer,
 * which stores before it sends.
 */
#include "ui/ui_consent_dialog.h"

#include "core/application_language.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "platform/engine_message.h"
#include "platform/services.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "services/remote_values.h"
#include "ui/panel_motion.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

std::string_view AnswerText(bool yes) { return yes ? "true" : "false"; }

bool StoredYes(std::string_view key) {
    // Text that can't be read as a yes or no counts as no, so consent is never assumed.
    return ParseRemoteBool(platform::Prefs().getString(key)).value_or(false);
}

void ShowToggle(const platform::ObjectRef<platform::UiImage>& face,
                const platform::ObjectRef<WrappedLabel>& text, bool on) {
    if (face) face->picture = on ? "button_green" : "button_grey";
    platform::layout::SetText(text,
                              on ? ApplicationLanguage::Text_label_on : ApplicationLanguage::Text_label_off);
}

}  // namespace

void UIConsentDialog::awake() {
    Singleton::awake();
    // A second dialog that isn't the registered instance leaves its hub alone.
    if (Instance() != this) return;
    if (parts_.hub) parts_.hub->setActive(false);
}

void UIConsentDialog::GetUserConsent(std::string_view /*publisherId*/, std::string_view objectName) {
    // The receiver must be set before the loop, because Deliver drops everything while it is
    // empty.
    receiver_ = std::string(objectName);
    auto& prefs = platform::Prefs();
    // The kept texts go out as they were kept.
    for (const std::string_view key : {KeyConsentAds, KeyConsentAnalytics}) {
        if (prefs.hasKey(key)) Deliver(key, prefs.getString(key));
    }
    if (!Asked() && askOnFirstRun_) EnableHud();
}

bool UIConsentDialog::Asked() const {
    // Both answers are needed: with only the one for ads stored, the dialog still opens on a first
    // run that allows it.
    return platform::Prefs().hasKey(KeyConsentAds) && platform::Prefs().hasKey(KeyConsentAnalytics);
}

void UIConsentDialog::Deliver(std::string_view key, std::string_view text) {
    if (receiver_.empty()) return;
    const std::string_view method = key == KeyConsentAds ? SubmitAds : SubmitAnalytics;
    platform::SendEngineMessage(engine(), receiver_, method, text);
}

void UIConsentDialog::Answer(bool ads, bool yes) {
    const std::string_view key = ads ? KeyConsentAds : KeyConsentAnalytics;
    platform::Prefs().setString(key, AnswerText(yes));
    // Saved before it is delivered, so the answer is kept even when there is no receiver; a later
    // GetUserConsent sends it then.
    platform::Prefs().save();
    (ads ? adsChoice_ : analyticsChoice_) = yes;
    Refresh();
    Deliver(key, AnswerText(yes));
}

bool UIConsentDialog::IsOpen() const { return parts_.hub && parts_.hub->activeSelf(); }

void UIConsentDialog::EnableHud() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->SetDialog(this);
    // Each opening starts from the stored answers, so toggles changed without saving are
    // forgotten.
    adsChoice_ = StoredYes(KeyConsentAds);
    analyticsChoice_ = StoredYes(KeyConsentAnalytics);
    if (platform::SceneObject* hub = parts_.hub.get()) hub->setActive(true);
    if (platform::CanvasGroup* veil = parts_.veil.get()) PanelMotion::FadeIn(*veil);
    if (platform::SceneObject* window = parts_.window.get()) PanelMotion::PopIn(*window);
    SetBoardTouchReady(false);
    Refresh();
}

void UIConsentDialog::DisableHud() {
    if (platform::SceneObject* hub = parts_.hub.get()) hub->setActive(false);
    // Gives back the board touch that EnableHud took away. Closing this way alone stores no
    // answer, so Asked() stays as it was.
    SetBoardTouchReady(true);
    if (ApplicationManager* application = ApplicationManager::Instance()) application->UnSetDialog(this);
}

void UIConsentDialog::Refresh() {
    using platform::layout::SetText;
    SetText(parts_.title, ApplicationLanguage::Text_label_consent_title);
    SetText(parts_.description, ApplicationLanguage::Text_description_consent);
    SetText(parts_.adsLabel, ApplicationLanguage::Text_label_consent_ads);
    SetText(parts_.analyticsLabel, ApplicationLanguage::Text_label_consent_analytics);
    SetText(parts_.acceptAllText, ApplicationLanguage::Text_label_consent_accept_all);
    SetText(parts_.saveText, ApplicationLanguage::Text_label_consent_save);
    ShowToggle(parts_.adsToggle, parts_.adsToggleText, adsChoice_);
    ShowToggle(parts_.analyticsToggle, parts_.analyticsToggleText, analyticsChoice_);
}

void UIConsentDialog::ToggleAds() {
    adsChoice_ = !adsChoice_;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    Refresh();
}

void UIConsentDialog::ToggleAnalytics() {
    analyticsChoice_ = !analyticsChoice_;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    Refresh();
}

void UIConsentDialog::AcceptAll() {
    adsChoice_ = true;
    analyticsChoice_ = true;
    // Going through Save gives this button the same sound, closing, storing and sending as the
    // save button.
    Save();
}

void UIConsentDialog::Save() {
    // Both choices are copied before the dialog closes and the first message goes out, so whatever
    // those calls set off can't change the answers being stored.
    const bool ads = adsChoice_;
    const bool analytics = analyticsChoice_;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
    Answer(true, ads);
    Answer(false, analytics);
}

}  // namespace convoy
