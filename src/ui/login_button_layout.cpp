/*
 * Builds a full-screen root with one labelled button near its top left corner. Presses go to the
 * FacebookLoginButton component, which sits on the root and is added once the button exists.
 */
#include "ui/login_button_layout.h"

#include "platform/engine.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "services/facebook_login_button.h"

namespace convoy {

FacebookLoginButton& BuildLoginButton(platform::Engine& engine) {
    using namespace platform::layout;
    constexpr platform::Vec2 kSize{170.0f, 58.0f};
    platform::SceneObject& root = engine.createObject("FacebookLoginButton");
    root.addComponent<platform::UiRect>().stretchToParent();
    platform::SceneObject& button = PictureButton(root, "login.facebook", "button_blue", kTopLeft, kTopLeft,
                                                  {16.0f, -150.0f}, kSize, root, &FacebookLoginButton::Login);
    platform::SceneObject& label =
        Element(button, "Label", kCentre, kCentre, {0.0f, 3.0f}, {kSize.x - 20.0f, 40.0f});
    Text(label, 24.0f, platform::kWhite, true);
    // Only the button is switched off; the root that carries the component is left as it is, so
    // the component is not disabled along with it.
    button.setActive(false);
    return root.addComponent<FacebookLoginButton>();
}

}  // namespace convoy
