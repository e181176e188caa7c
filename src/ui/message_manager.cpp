#include "ui/message_manager.h"

#include <utility>

#include "core/application_language.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"

namespace convoy {

void MessageManager::Note(std::string_view text) {
    if (journal_ != nullptr) journal_->NoteMessage(text);
}

void MessageManager::ShowMessage(std::string_view text) {
    if (auto* view = View()) view->SetMessageText(text);
    Note(text);
    _TimeDisable = MessageSeconds;
    if (_IsEnableMessage) return;
    if (auto* view = View()) view->PopIn(MessageOverlay::Message);
    _IsEnableMessage = true;
    startRoutine(HideMessage());
}

platform::Routine MessageManager::HideMessage() {
    while (_TimeDisable > 0.0f) {
        _TimeDisable -= 1.0f;
        co_await platform::WaitForSeconds{1.0};
    }
    _IsEnableMessage = false;
    if (auto* view = View()) view->Hide(MessageOverlay::Message);
}

void MessageManager::ShowNotice(std::string_view text, std::string_view icon) {
    if (auto* view = View()) view->SetNotice(text, icon);
    Note(text);
    _TimeDisableNotice = NoticeSeconds;
    if (_IsEnableNotice) return;
    if (auto* view = View()) view->PopIn(MessageOverlay::Notice);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::NoticeMissionCompleted);
    _IsEnableNotice = true;
    startRoutine(HideNotice());
}

platform::Routine MessageManager::HideNotice() {
    while (_TimeDisableNotice > 0.0f) {
        _TimeDisableNotice -= 1.0f;
        co_await platform::WaitForSeconds{1.0};
    }
    _IsEnableNotice = false;
    if (auto* view = View()) view->Hide(MessageOverlay::Notice);
}

void MessageManager::ShowForceMessage(std::string_view text, bool can_close,
                                      std::function<void()> onCompleted, std::function<void()> onClose) {
    if (auto* view = View()) view->SetForceMessage(text, can_close);
    Note(text);
    _OnCompletedForceMessage = std::move(onCompleted);
    OnCloseForceMessage = std::move(onClose);
    if (auto* view = View()) view->Show(MessageOverlay::Force);
}

void MessageManager::DisableForceHud() {
    if (auto* view = View()) view->Hide(MessageOverlay::Force);
}

void MessageManager::RunCompletedForceMessage() {
    if (auto action = std::exchange(_OnCompletedForceMessage, {})) action();
}

void MessageManager::RunCloseForceMessage() {
    if (auto action = std::exchange(OnCloseForceMessage, {})) action();
}

void MessageManager::ShowRate(bool is_force_open) {
    if ((PlayerData::IsOpenRate() && !is_force_open) || _IsCheckEnableRate) return;
    // A prompt on screen is not asked for again.
    if (const auto* view = View(); view != nullptr && view->IsShown(MessageOverlay::Rate)) return;
    _IsCheckEnableRate = true;
    if (auto* view = View())
        view->SetRateTexts(ApplicationLanguage::Text_description_rate_me,
                           ApplicationLanguage::Text_label_rate_now);
    startRoutine(ShowRateWhenNoDialog());
}

platform::Routine MessageManager::ShowRateWhenNoDialog() {
    // The prompt never covers a panel the player is using.
    for (;;) {
        const ApplicationManager* application = ApplicationManager::InstanceAwake();
        if (application == nullptr || !application->IsDialogEnable) break;
        co_await platform::NextFrame{};
    }
    if (auto* view = View()) view->EnableHud();
    Note(ApplicationLanguage::Text_description_rate_me);
    _IsCheckEnableRate = false;
}

}  // namespace convoy
