#pragma once

#include <functional>
#include <optional>
#include <string>

namespace convoy::platform {

// The social network's SDK as the game uses it: bring it up, report that the app is active, and log the
// player in. A login's answer carries an access token when it succeeded, none when it was cancelled or
// failed.
class SocialLogin {
  public:
    using LoginResult = std::function<void(std::optional<std::string> accessToken)>;

    virtual ~SocialLogin() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(LoginResult onResult) = 0;

  protected:
    SocialLogin() = default;
    SocialLogin(const SocialLogin&) = default;
    SocialLogin& operator=(const SocialLogin&) = default;
};

}  // namespace convoy::platform
