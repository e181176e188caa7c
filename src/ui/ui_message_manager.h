#pragma once

#include <string>
#include <string_view>

#include "core/i_dialog.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace convoy {

namespace platform {
class UiImage;
}  // namespace platform

class WrappedLabel;

// The four overlays of the message layer.
enum class MessageOverlay { Message, Notice, Force, Rate };

// The screen objects of the message layer. Every one is optional: a missing piece is skipped.
struct MessageOverlayParts {
    // The design's field names, leading underscores included.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    platform::ObjectRef<platform::SceneObject> _TransformMessageHud;  // the toast
    platform::ObjectRef<platform::SceneObject> _TransformNoticeHud;
    platform::ObjectRef<platform::SceneObject> _TransformForceGroup;  // the blocking message
    platform::ObjectRef<platform::SceneObject> transform_rate_hud;
    platform::ObjectRef<WrappedLabel> _MessageText;
    platform::ObjectRef<WrappedLabel> _NoticeText;
    platform::ObjectRef<platform::UiImage> _NoticeIcon;
    platform::ObjectRef<WrappedLabel> _ForceText;
    platform::ObjectRef<platform::SceneObject> transform_close_update;  // the blocking message's close button
    platform::ObjectRef<WrappedLabel> _Description_Rate;
    platform::ObjectRef<WrappedLabel> label_rate_now;
    // NOLINTEND(bugprone-reserved-identifier)
    platform::ObjectRef<WrappedLabel> label_update_now;  // the blocking message's accept button
};

// The message layer's view: it shows and hides the overlays, fills their texts and holds the button
// handlers. The message manager decides when. As a dialog it is the rate prompt: while the prompt is up it
// is the one open dialog, so no panel opens over it and it never opens over a panel.
class UIMessageManager : public platform::ComponentOf<UIMessageManager>, public IDialog {
  public:
    explicit UIMessageManager(MessageOverlayParts parts) : parts_(std::move(parts)) {}

    // Activates the overlay and scales it from nothing to full size with a little overshoot.
    void PopIn(MessageOverlay overlay);
    // Activates it as it is: the blocking message does not pop.
    void Show(MessageOverlay overlay);
    void Hide(MessageOverlay overlay);
    bool IsShown(MessageOverlay overlay) const;

    void SetMessageText(std::string_view text);
    void SetNotice(std::string_view text, std::string_view icon);
    // The close button shows only when the message may be closed.
    void SetForceMessage(std::string_view text, bool can_close);
    void SetRateTexts(std::string_view description, std::string_view rate_now);

    // The picture the notice shows now.
    std::string_view NoticeIcon() const { return noticeIcon_; }

    // Pops the rate prompt in as the open dialog; hides it and lets go of the dialog.
    void EnableHud() override;
    void DisableHud() override;

    // Button handlers.
    void AcceptMessage();
    void CloseForceMessage();
    void AcceptRate();
    void CloseRate();

  private:
    platform::SceneObject* Root(MessageOverlay overlay) const;

    MessageOverlayParts parts_;
    std::string noticeIcon_;
};

}  // namespace convoy
