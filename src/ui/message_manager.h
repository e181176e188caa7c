#pragma once

#include <functional>
#include <string_view>

#include "core/messages.h"
#include "core/play_journal.h"
#include "core/singleton.h"
#include "platform/object_ref.h"
#include "ui/ui_message_manager.h"

namespace convoy {

// The game's messages without a panel of their own: a short toast, a notice with an icon, a blocking
// message with one or two buttons and the rate prompt. It owns their timing and callbacks; the view
// shows them. Every text shown is also noted in the play journal when there is one.
class MessageManager : public Singleton<MessageManager>, public IMessages {
  public:
    // Seconds a toast and a notice stay after their last request, counted in whole seconds.
    static constexpr float MessageSeconds = 1.0f;
    static constexpr float NoticeSeconds = 2.0f;

    explicit MessageManager(platform::ObjectRef<UIMessageManager> view, PlayJournal* journal = nullptr)
        : uiMessageManager_(std::move(view)), journal_(journal) {}
    MessageManager(const MessageManager&) = delete;
    MessageManager& operator=(const MessageManager&) = delete;

    // A request while the toast is up only replaces its text and renews its time.
    void ShowMessage(std::string_view text) override;
    // The same for the notice, which plays its sound only when it pops in.
    void ShowNotice(std::string_view text, std::string_view icon);
    // Shown until one of its buttons is pressed; the close button only when `can_close`.
    void ShowForceMessage(std::string_view text, bool can_close, std::function<void()> onCompleted,
                          std::function<void()> onClose);
    void DisableForceHud();
    // Waits for any open dialog to close first. Once the player has rated, only a forced prompt shows.
    void ShowRate(bool is_force_open) override;

    // The blocking message's button actions, each run once and then forgotten.
    void RunCompletedForceMessage();
    void RunCloseForceMessage();

    bool IsEnableMessage() const { return isEnableMessage_; }
    bool IsEnableNotice() const { return isEnableNotice_; }
    bool IsCheckEnableRate() const { return isCheckEnableRate_; }

  private:
    UIMessageManager* View() const { return uiMessageManager_.get(); }
    platform::Routine HideMessage();
    platform::Routine HideNotice();
    platform::Routine ShowRateWhenNoDialog();
    void Note(std::string_view text);

    platform::ObjectRef<UIMessageManager> uiMessageManager_;
    float timeDisable_ = 0.0f;
    float timeDisableNotice_ = 0.0f;
    bool isEnableMessage_ = false;
    bool isEnableNotice_ = false;
    bool isCheckEnableRate_ = false;
    std::function<void()> onCompletedForceMessage_;
    std::function<void()> onCloseForceMessage_;
    PlayJournal* journal_;
};

}  // namespace convoy
