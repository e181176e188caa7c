#pragma once

#include "platform/component.h"
#include "platform/social_login.h"

namespace convoy {

// The desktop's stand-in for the social network: it is up at once, and a login asks the player in an
// alert dialog ("Log in" gives a token, "Cancel" or a dismissal none).
class DesktopSocialLogin : public platform::ComponentOf<DesktopSocialLogin>, public platform::SocialLogin {
  public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override { ++activations_; }
    void LogInWithReadPermissions(LoginResult onResult) override;
    int activations() const { return activations_; }

  private:
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace convoy
