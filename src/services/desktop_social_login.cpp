/*
 * Simulates a social login locally: initialisation finishes inside the call, and the login result
 * comes from the choice made in an alert dialog.
 */
#include "services/desktop_social_login.h"

#include "services/mobile_native_popups_controller.h"

namespace convoy {

void DesktopSocialLogin::Init(std::function<void()> onInitialized) {
    initialized_ = true;
    if (onInitialized) onInitialized();
}

void DesktopSocialLogin::LogInWithReadPermissions(LoginResult onResult) {
    auto* dialogs = MobileNativePopupsController::Instance();
    // With no dialog controller the login ends at once without a token, so the caller still gets
    // an answer.
    if (dialogs == nullptr) {
        if (onResult) onResult(std::nullopt);
        return;
    }
    dialogs->ShowDialog(
        "Log in", "Log in to Convoy with your social account?", "Cancel", "Log in",
        [onResult] {
            if (onResult) onResult(std::nullopt);
        },
        [onResult] {
            if (onResult) onResult(std::string("desktop-login"));
        },
        [onResult] {
            if (onResult) onResult(std::nullopt);
        });
}

}  // namespace convoy
