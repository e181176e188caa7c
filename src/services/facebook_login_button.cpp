/*
 * Shows a login button only while remote configuration allows it and no login has been counted in
 * preferences. CheckEnable() decides this at start, on later enables and once the configuration
 * arrives; Login() records a success and hides the button. The social SDK is looked up on each use
 * and may be absent.
 */
#include "services/facebook_login_button.h"

#include <map>
#include <string>

#include "core/application_language.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/social_login.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "services/firebase_remote_config_controller.h"
#include "services/network_stats_sender.h"

namespace convoy {
namespace {

platform::SocialLogin* Sdk(const platform::Engine& engine) {
    return engine.findObjectOfType<platform::SocialLogin>();
}

}  // namespace

int FacebookLoginButton::successfullLoginsCount() { return platform::Prefs().getInt(KEY_LOGINS_COUNT, 0); }

void FacebookLoginButton::awake() { ActivateApp(); }

void FacebookLoginButton::start() {
    // The player's language is loaded by now.
    if (auto* label = getComponentInChildren<platform::TextLabel>(true))
        label->setText(ApplicationLanguage::Text_label_login);
    isStarted_ = true;
    CheckEnable();
}

void FacebookLoginButton::onEnable() {
    // An enable before start() is ignored, because start() makes the first check itself once the
    // label is set.
    if (isStarted_) CheckEnable();
}

void FacebookLoginButton::onApplicationPause(bool paused) {
    if (!paused) ActivateApp();
}

void FacebookLoginButton::ActivateApp() {
    platform::SocialLogin* sdk = Sdk(engine());
    if (sdk == nullptr) return;
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
    } else {
        // Activation waits for initialisation to finish; the captured pointer has to stay valid
        // until then.
        sdk->Init([sdk] { sdk->ActivateApp(); });
    }
}

bool FacebookLoginButton::State() const {
    const auto* button = getComponentInChildren<platform::Button>(true);
    return button != nullptr && button->sceneObject().activeInHierarchy();
}

void FacebookLoginButton::SetState(bool on) {
    if (auto* button = getComponentInChildren<platform::Button>(true)) button->sceneObject().setActive(on);
}

void FacebookLoginButton::CheckEnable() {
    auto* remote = FirebaseRemoteConfigController::Instance();
    if (remote == nullptr || !remote->isUpdated()) {
        // Hidden until the configuration is updated, then checked again by the callback. The
        // object may be gone by that time, so the callback holds a ref and looks the component up
        // anew.
        Hide();
        if (remote != nullptr) {
            remote->ExecuteWhenInited([ref = sceneObject().ref()] {
                if (ref) {
                    if (auto* button = ref->getComponent<FacebookLoginButton>()) button->CheckEnable();
                }
            });
        }
        return;
    }
    const bool allowed = remote->GetValue<bool>(KEY_REMOTE_STATE, remoteStateDefault_);
    // One counted login is enough to keep the button off, even when the remote value allows it.
    SetState(successfullLoginsCount() == 0 && allowed);
}

void FacebookLoginButton::Login() {
    platform::SocialLogin* sdk = Sdk(engine());
    if (sdk == nullptr) return;
    sdk->LogInWithReadPermissions([ref = sceneObject().ref()](const std::optional<std::string>& token) {
        if (!token) return;
        // Counted and saved before the ref is tested, so a login still registers if the button's
        // object was destroyed meanwhile.
        platform::Prefs().setInt(KEY_LOGINS_COUNT, successfullLoginsCount() + 1);
        platform::Prefs().save();
        if (auto* stats = NetworkStatsSender::Instance())
            stats->SubmitCustomStats({{"type", "fb_login"}}, true);
        if (ref) {
            if (auto* button = ref->getComponent<FacebookLoginButton>()) button->Hide();
        }
    });
}

}  // namespace convoy
