#pragma once

#include <string_view>

#include "core/singleton.h"
#include "platform/application_events.h"
#include "platform/log.h"

namespace convoy {

// The social login button: offered to a player who never logged in, once remote configuration allows it.
// A successful login is counted, reported to the stats server and hides the button for good. The app's
// activation is reported to the social SDK at creation and on every return to the game.
class FacebookLoginButton : public platform::ComponentOf<FacebookLoginButton>,
                            public platform::ApplicationPauseListener {
  public:
    static constexpr std::string_view KEY_REMOTE_STATE = "facebook_login_button_enable";
    static constexpr std::string_view KEY_LOGINS_COUNT = "facebook_logins_count";

    explicit FacebookLoginButton(bool remoteStateDefault = false) : remoteStateDefault_(remoteStateDefault) {}

    void Login();
    void Show() { SetState(true); }
    void Hide() { SetState(false); }
    bool State() const;
    void CheckEnable();
    static int successfullLoginsCount();

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void start() override;
    void onEnable() override;

  private:
    void SetState(bool on);
    void ActivateApp();

    bool remoteStateDefault_;
    bool isStarted_ = false;
    platform::LogChannel log_{"###FacebookLogin: "};
};

}  // namespace convoy
