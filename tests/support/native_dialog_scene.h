#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/native_dialogs.h"

namespace convoy::testing {

// A native-dialog plugin that keeps every dialog it was asked to show and answers the last one when the
// test says so.
class RecordingDialogPlugin : public platform::ComponentOf<RecordingDialogPlugin>,
                              public platform::NativeDialogPlugin {
  public:
    void ShowNativeDialog(platform::NativeDialogRequest request) override {
        shown.push_back(std::move(request));
        shownAt.push_back(engine().time().unscaledTime());
    }
    // Copies first: the answer may show the next dialog, which grows `shown`.
    void press(std::size_t button) {
        const auto action = shown.back().buttons.at(button).onPress;
        action();
    }
    void dismiss() {
        const auto action = shown.back().onDismiss;
        action();
    }
    const std::string& lastTitle() const { return shown.back().title; }
    const std::string& lastMessage() const { return shown.back().message; }

    std::vector<platform::NativeDialogRequest> shown;
    std::vector<double> shownAt;
};

}  // namespace convoy::testing
