/*
 * Fills and shows a boost's panel and routes its three buttons to the manager's handlers. awake
 * hides the panel and hooks the buttons once. Show writes the texts before switching the panel on,
 * while the time and the state of the video button come through separate calls, so opening the
 * panel does not refresh them.
 */
#include "features/ui_boost_panel.h"

#include "economy/helper.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"

namespace convoy {
namespace {

using platform::layout::SetFill;
using platform::layout::SetText;

constexpr float kGreyed = 0.5f;

}  // namespace

void UIBoostPanel::awake() {
    Hide();
    // The handlers are read at each click: the manager gives them once it wakes.
    const auto hook = [this](const platform::ObjectRef<platform::Button>& button,
                             std::function<void()> Handlers::*handler) {
        if (button)
            button->addOnClick([this, handler] {
                // A slot with no callback is skipped, since calling an empty std::function throws.
                if (handlers_.*handler) (handlers_.*handler)();
            });
    };
    hook(parts_.videoButton, &Handlers::video);
    hook(parts_.diamondButton, &Handlers::diamonds);
    hook(parts_.closeButton, &Handlers::close);
}

void UIBoostPanel::Show(const BoostPanelTexts& texts) {
    SetText(parts_.title, texts.title);
    SetText(parts_.description, texts.description);
    SetText(parts_.offer, texts.offer);
    SetText(parts_.videoLabel, texts.videoLabel);
    SetText(parts_.diamondPrice, texts.diamondPrice);
    if (parts_.hub) parts_.hub->setActive(true);
}

void UIBoostPanel::Hide() {
    if (parts_.hub) parts_.hub->setActive(false);
}

bool UIBoostPanel::IsShown() const { return parts_.hub && parts_.hub->activeSelf(); }

// The bar takes left as a fraction of the cap: 120 of 480 seconds fills 0.25. A cap of zero or
// less gives an empty bar instead of a division by zero.
void UIBoostPanel::ShowTime(int left, int maxSeconds) {
    SetText(parts_.timeText, Helper::ConvertToTime(left));
    SetFill(parts_.timeBar,
            maxSeconds > 0 ? static_cast<float>(left) / static_cast<float>(maxSeconds) : 0.0f);
}

// The group's alpha only dims the offer; it is the button's own flag that stops the clicks.
void UIBoostPanel::SetVideoEnabled(bool enabled) {
    if (parts_.videoGroup) parts_.videoGroup->setAlpha(enabled ? 1.0f : kGreyed);
    if (parts_.videoButton) parts_.videoButton->setInteractable(enabled);
}

platform::Vector3 UIBoostPanel::GetPositionDiamonds() const {
    // A piece of the interface is placed by its element, not its transform: the world point is where the
    // camera shows the element's centre.
    const platform::UiRect* rect =
        parts_.diamondButton ? platform::NearestUiRect(parts_.diamondButton->sceneObject()) : nullptr;
    if (rect == nullptr) return {};
    const platform::Vec2 world = platform::MainCamera(engine()).screenToWorld(rect->screenRect().centre());
    return {world.x, world.y, 0.0f};
}

}  // namespace convoy
