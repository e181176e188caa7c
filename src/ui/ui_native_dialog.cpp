/*
 * Shows a dialog request in the window built for its number of buttons and keeps the request in
 * shown_ until it is answered. An answer arrives by button text through Press or by position
 * through PressIndex. Both copy the callback out, close the dialog and only then run the callback,
 * which may open the next one. A new request simply replaces the one being shown.
 */
#include "ui/ui_native_dialog.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "core/sound_manager_extension.h"
#include "platform/ui/ui_layout.h"
#include "services/app_install_checker.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

// The four-iterator form of std::equal also compares lengths, so "Ok" does not match "Okay". The
// casts are needed because std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

void UINativeDialog::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    if (parts_.hub) parts_.hub->setActive(false);
}

void UINativeDialog::ShowNativeDialog(platform::NativeDialogRequest request) {
    using platform::layout::SetText;
    // No buttons gives 1, two give 2 and five give 3, so count - 1 is always a valid window index.
    const std::size_t count =
        std::clamp<std::size_t>(request.buttons.size(), 1, NativeDialogWindow::MaxButtons);
    // Buttons without a label on screen are dropped, so Press cannot find them by text either.
    if (request.buttons.size() > NativeDialogWindow::MaxButtons)
        request.buttons.resize(NativeDialogWindow::MaxButtons);
    for (std::size_t i = 0; i < parts_.windows.size(); ++i) {
        const NativeDialogWindow& window = parts_.windows[i];
        if (window.window) window.window->setActive(i + 1 == count);
    }
    const NativeDialogWindow& window = parts_.windows[count - 1];
    SetText(window.title, request.title);
    SetText(window.message, request.message);
    for (std::size_t i = 0; i < count; ++i)
        SetText(window.buttons[i], i < request.buttons.size() ? request.buttons[i].text : std::string("Ok"));
    if (parts_.hub) parts_.hub->setActive(true);
    // Moved last, because the labels above are still filled from the request.
    shown_ = std::move(request);
}

bool UINativeDialog::Press(std::string_view buttonText) {
    if (!shown_) return false;
    if (SameLetters(buttonText, "dismiss")) {
        // Close() destroys the stored request and its callbacks with it, so a copy has to be taken
        // first.
        std::function<void()> onDismiss = shown_->onDismiss;
        Close();
        if (onDismiss) onDismiss();
        return true;
    }
    for (std::size_t i = 0; i < shown_->buttons.size(); ++i) {
        if (SameLetters(shown_->buttons[i].text, buttonText)) {
            PressIndex(i);
            return true;
        }
    }
    return false;
}

void UINativeDialog::PressIndex(std::size_t index) {
    if (!shown_) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // A dialog without buttons still shows one "Ok", which dismisses it.
    const bool hasButton = index < shown_->buttons.size();
    std::function<void()> action = hasButton ? shown_->buttons[index].onPress : shown_->onDismiss;
    // Only the first button can carry the store page. For the others the text stays empty and no
    // page is opened.
    const std::string storePage = hasButton && index == 0 ? shown_->rateLink : std::string();
    Close();
    if (!storePage.empty()) AppInstallChecker::OpenAddress(storePage);
    // The answer may show the next dialog at once.
    if (action) action();
}

void UINativeDialog::Close() {
    shown_.reset();
    if (parts_.hub) parts_.hub->setActive(false);
}

}  // namespace convoy
