#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/native_dialogs.h"
#include "platform/object_ref.h"

namespace convoy {

class WrappedLabel;

// One window of the dialog, sized for its number of buttons.
struct NativeDialogWindow {
    static constexpr std::size_t MaxButtons = 3;

    platform::ObjectRef<platform::SceneObject> window;
    platform::ObjectRef<WrappedLabel> title;
    platform::ObjectRef<WrappedLabel> message;
    std::array<platform::ObjectRef<WrappedLabel>, MaxButtons> buttons;
};

struct NativeDialogParts {
    platform::ObjectRef<platform::SceneObject> hub;  // the veil and the windows, shown while open
    // Index: buttons - 1.
    std::array<NativeDialogWindow, NativeDialogWindow::MaxButtons> windows;
};

// The desktop's alert dialogs: a modal window over a veil that stops every touch, with the request's
// title, message and buttons; the rate dialog's first button also opens the store page. There is no back
// key on the desktop, so a dismissal comes only from the driver.
class UINativeDialog : public Singleton<UINativeDialog>, public platform::NativeDialogPlugin {
  public:
    explicit UINativeDialog(NativeDialogParts parts) : parts_(std::move(parts)) {}
    UINativeDialog(const UINativeDialog&) = delete;
    UINativeDialog& operator=(const UINativeDialog&) = delete;

    void ShowNativeDialog(platform::NativeDialogRequest request) override;

    bool IsOpen() const { return shown_.has_value(); }
    const platform::NativeDialogRequest* Shown() const { return shown_ ? &*shown_ : nullptr; }
    // The button with this text (any letter case), or "dismiss"; false when no open dialog has it.
    bool Press(std::string_view buttonText);

    void PressFirst() { PressIndex(0); }
    void PressSecond() { PressIndex(1); }
    void PressThird() { PressIndex(2); }

  protected:
    void awake() override;

  private:
    void PressIndex(std::size_t index);
    void Close();

    NativeDialogParts parts_;
    std::optional<platform::NativeDialogRequest> shown_;
};

}  // namespace convoy
