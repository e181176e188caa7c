/*
 * Turns calls from the message manager into visible state on four overlays, and button taps back
 * into calls on the managers. Root maps an overlay to its scene object, and showing, hiding and
 * querying go through it, so an absent object makes them do nothing. The tap handlers play the
 * sound, hide their overlay and then pass the answer on. The rate overlay is also a dialog,
 * registered with ApplicationManager from EnableHud until DisableHud.
 */
#include "ui/ui_message_manager.h"

#include "core/application_language.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "platform/engine.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "ui/message_manager.h"
#include "ui/panel_motion.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

using platform::layout::SetText;

}  // namespace

// The result is null when the overlay's object is absent, so callers check it before use. The
// return after the switch covers a value outside the four enumerators.
platform::SceneObject* UIMessageManager::Root(MessageOverlay overlay) const {
    switch (overlay) {
        case MessageOverlay::Message:
            return parts_._TransformMessageHud.get();
        case MessageOverlay::Notice:
            return parts_._TransformNoticeHud.get();
        case MessageOverlay::Force:
            return parts_._TransformForceGroup.get();
        case MessageOverlay::Rate:
            return parts_.transform_rate_hud.get();
    }
    return nullptr;
}

void UIMessageManager::PopIn(MessageOverlay overlay) {
    if (platform::SceneObject* root = Root(overlay)) PanelMotion::PopIn(*root);
}

void UIMessageManager::Show(MessageOverlay overlay) {
    if (platform::SceneObject* root = Root(overlay)) root->setActive(true);
}

void UIMessageManager::Hide(MessageOverlay overlay) {
    if (platform::SceneObject* root = Root(overlay)) root->setActive(false);
}

bool UIMessageManager::IsShown(MessageOverlay overlay) const {
    const platform::SceneObject* root = Root(overlay);
    return root != nullptr && root->activeInHierarchy();
}

void UIMessageManager::SetMessageText(std::string_view text) { SetText(parts_._MessageText, text); }

void UIMessageManager::SetNotice(std::string_view text, std::string_view icon) {
    SetText(parts_._NoticeText, text);
    // The name is copied before the image is looked up, so NoticeIcon() answers even where the
    // notice has no image object, and the caller's text need not outlive the call.
    noticeIcon_ = icon;
    if (platform::UiImage* image = parts_._NoticeIcon.get()) {
        // A picture without a name would draw as a plain white square.
        image->picture = noticeIcon_;
        // Set both ways on each call: a notice without an icon hides the image, and the next one
        // with an icon brings it back.
        image->sceneObject().setActive(!noticeIcon_.empty());
    }
}

void UIMessageManager::SetForceMessage(std::string_view text, bool can_close) {
    SetText(parts_._ForceText, text);
    // The one blocking message the game raises is the update prompt.
    SetText(parts_.label_update_now, ApplicationLanguage::Text_label_update_now);
    if (parts_.transform_close_update) parts_.transform_close_update->setActive(can_close);
}

void UIMessageManager::SetRateTexts(std::string_view description, std::string_view rate_now) {
    SetText(parts_._Description_Rate, description);
    SetText(parts_.label_rate_now, rate_now);
}

// The overlay goes down before the manager runs the callback. In the other order, a blocking
// message raised by that callback would be hidden again at once. With no manager awake the tap
// just closes the overlay.
void UIMessageManager::AcceptMessage() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    Hide(MessageOverlay::Force);
    if (auto* messages = MessageManager::InstanceAwake()) messages->RunCompletedForceMessage();
}

void UIMessageManager::CloseForceMessage() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    Hide(MessageOverlay::Force);
    if (auto* messages = MessageManager::InstanceAwake()) messages->RunCloseForceMessage();
}

void UIMessageManager::EnableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->SetDialog(this);
    PopIn(MessageOverlay::Rate);
}

void UIMessageManager::DisableHud() {
    // A second call ends here, so the dialog is released only by the call that really takes the
    // prompt down.
    if (!IsShown(MessageOverlay::Rate)) return;
    Hide(MessageOverlay::Rate);
    if (auto* application = ApplicationManager::InstanceAwake()) application->UnSetDialog(this);
}

// The prompt is hidden and the dialog released before the store opens. The choice is stored even
// when no ApplicationManager is awake to open the page.
void UIMessageManager::AcceptRate() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
    if (auto* application = ApplicationManager::InstanceAwake()) application->OpenUrlStore();
    PlayerData::SetIsOpenRate(true);
}

void UIMessageManager::CloseRate() {
    // Nothing is stored, so the prompt comes back at the next trigger.
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
}

}  // namespace convoy
