#pragma once

#include <functional>
#include <string>
#include <vector>

namespace convoy::platform {

struct NativeDialogButton {
    std::string text;
    std::function<void()> onPress;
};

// One alert of the platform: a title, a message, its buttons in order and what a dismissal (back, or a
// tap beside it) runs. A rate dialog carries the store page its first button opens.
struct NativeDialogRequest {
    std::string title;
    std::string message;
    std::vector<NativeDialogButton> buttons;
    std::function<void()> onDismiss;
    std::string rateLink;
};

// The platform's alert dialogs. One is on screen at a time; showing another replaces it. Exactly one of
// its callbacks runs when the player answers (a platform may also lose the answer altogether).
class NativeDialogPlugin {
  public:
    virtual ~NativeDialogPlugin() = default;
    virtual void ShowNativeDialog(NativeDialogRequest request) = 0;

  protected:
    NativeDialogPlugin() = default;
    NativeDialogPlugin(const NativeDialogPlugin&) = default;
    NativeDialogPlugin& operator=(const NativeDialogPlugin&) = default;
};

}  // namespace convoy::platform
