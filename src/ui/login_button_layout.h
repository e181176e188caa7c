#pragma once

namespace convoy::platform {
class Engine;
}  // namespace convoy::platform

namespace convoy {

class FacebookLoginButton;

// The social login button ("login.facebook"), under the top bar on the left; hidden until remote
// configuration offers it.
FacebookLoginButton& BuildLoginButton(platform::Engine& engine);

}  // namespace convoy
