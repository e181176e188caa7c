/*
 * Times the toast, the notice and the rate prompt, and keeps the callbacks of the blocking
 * message. Show calls pass their text to the view and to the journal. For the toast and the
 * notice, a flag marks that a hiding routine is already running, and a counter shared with that
 * routine lets later requests prolong it. A missing view only skips the drawing: flags, counters,
 * callbacks and notes work on.
 */
#include "ui/message_manager.h"

#include <utility>

#include "core/application_language.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/i_level_up_panel.h"
#include "economy/player_data.h"

namespace convoy {

void MessageManager::Note(std::string_view text) {
    if (journal_ != nullptr) journal_->NoteMessage(text);
}

void MessageManager::ShowMessage(std::string_view text) {
    if (auto* view = View()) view->SetMessageText(text);
    Note(text);
    timeDisable_ = MessageSeconds;
    // The running routine sees the renewed counter, so a second one must not start: two would
    // count the same time down twice as fast.
    if (isEnableMessage_) return;
    if (auto* view = View()) view->PopIn(MessageOverlay::Message);
    isEnableMessage_ = true;
    startRoutine(HideMessage());
}

// The counter drops before each wait, so a renewal counts from the next wake. A toast shown at 0 s
// and renewed at 0.4 s wakes at 1 s, finds 1 again and hides at about 2 s.
platform::Routine MessageManager::HideMessage() {
    while (timeDisable_ > 0.0f) {
        timeDisable_ -= 1.0f;
        co_await platform::WaitForSeconds{1.0};
    }
    isEnableMessage_ = false;
    if (auto* view = View()) view->Hide(MessageOverlay::Message);
}

void MessageManager::ShowNotice(std::string_view text, std::string_view icon) {
    if (auto* view = View()) view->SetNotice(text, icon);
    Note(text);
    timeDisableNotice_ = NoticeSeconds;
    if (isEnableNotice_) return;
    if (auto* view = View()) view->PopIn(MessageOverlay::Notice);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::NoticeMissionCompleted);
    isEnableNotice_ = true;
    startRoutine(HideNotice());
}

platform::Routine MessageManager::HideNotice() {
    while (timeDisableNotice_ > 0.0f) {
        timeDisableNotice_ -= 1.0f;
        co_await platform::WaitForSeconds{1.0};
    }
    // The flag falls before the view hides, so the next ShowNotice pops in afresh, with its sound
    // and a new routine.
    isEnableNotice_ = false;
    if (auto* view = View()) view->Hide(MessageOverlay::Notice);
}

void MessageManager::ShowForceMessage(std::string_view text, bool can_close,
                                      std::function<void()> onCompleted, std::function<void()> onClose) {
    if (auto* view = View()) view->SetForceMessage(text, can_close);
    Note(text);
    // A new blocking message replaces both callbacks; those of an earlier one that were not run
    // are dropped.
    onCompletedForceMessage_ = std::move(onCompleted);
    onCloseForceMessage_ = std::move(onClose);
    if (auto* view = View()) view->Show(MessageOverlay::Force);
}

void MessageManager::DisableForceHud() {
    if (auto* view = View()) view->Hide(MessageOverlay::Force);
}

void MessageManager::RunCompletedForceMessage() {
    // The slot is emptied before the action runs, so an action may open another blocking message
    // without its new callbacks being wiped. The message is not hidden here; that is
    // DisableForceHud's part.
    if (auto action = std::exchange(onCompletedForceMessage_, {})) action();
}

void MessageManager::RunCloseForceMessage() {
    if (auto action = std::exchange(onCloseForceMessage_, {})) action();
}

void MessageManager::ShowRate(bool is_force_open) {
    // Forcing passes over the rated check only; while one prompt is waiting, even a forced call is
    // ignored.
    if ((PlayerData::IsOpenRate() && !is_force_open) || isCheckEnableRate_) return;
    // A prompt on screen is not asked for again.
    if (const auto* view = View(); view != nullptr && view->IsShown(MessageOverlay::Rate)) return;
    isCheckEnableRate_ = true;
    if (auto* view = View())
        view->SetRateTexts(ApplicationLanguage::Text_description_rate_me,
                           ApplicationLanguage::Text_label_rate_now);
    startRoutine(ShowRateWhenNoDialog());
}

platform::Routine MessageManager::ShowRateWhenNoDialog() {
    // The prompt never covers a panel the player is using, and a level-up panel waiting with it goes first:
    // the player sees the level reached before being asked for a rating. Without that rule the order
    // would depend on which of the two waits the scheduler happens to resume first.
    for (;;) {
        // Both are looked up anew each frame, since either may go away during the wait. Without an
        // application manager the prompt opens at once.
        const ApplicationManager* application = ApplicationManager::InstanceAwake();
        if (application == nullptr) break;
        const ILevelUpPanel* levelUp = Seam<ILevelUpPanel>::InstanceAwake();
        const bool levelUpWaits = levelUp != nullptr && levelUp->IsWaitingToOpen();
        if (!application->IsDialogEnable && !levelUpWaits) break;
        co_await platform::NextFrame{};
    }
    if (auto* view = View()) view->EnableHud();
    Note(ApplicationLanguage::Text_description_rate_me);
    isCheckEnableRate_ = false;
}

}  // namespace convoy
