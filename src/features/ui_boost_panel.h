#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "ui/wrapped_label.h"

namespace convoy {

// The scene objects of a timed boost's panel (speed-up, more cash). A layout may leave any out.
struct BoostPanelParts {
    platform::ObjectRef<platform::SceneObject> hub;  // the panel, shown while open
    platform::ObjectRef<platform::Label> title;
    platform::ObjectRef<WrappedLabel> description;
    platform::ObjectRef<platform::Label> offer;  // what one purchase adds
    platform::ObjectRef<platform::UiImage> timeBar;
    platform::ObjectRef<platform::Label> timeText;
    platform::ObjectRef<platform::Button> videoButton;
    platform::ObjectRef<platform::CanvasGroup> videoGroup;
    platform::ObjectRef<platform::Label> videoLabel;
    platform::ObjectRef<platform::Button> diamondButton;
    platform::ObjectRef<platform::Label> diamondPrice;
    platform::ObjectRef<platform::Button> closeButton;
};

// The texts a boost panel shows besides its time.
struct BoostPanelTexts {
    std::string title;
    std::string description;
    std::string offer;
    std::string videoLabel;
    std::string diamondPrice;
};

// The panel of a timed boost: shows its texts and the time left, and hands its buttons to the callbacks
// its manager gives it.
class UIBoostPanel final : public platform::ComponentOf<UIBoostPanel> {
  public:
    struct Handlers {
        std::function<void()> video;
        std::function<void()> diamonds;
        std::function<void()> close;
    };

    explicit UIBoostPanel(BoostPanelParts parts) : parts_(std::move(parts)) {}

    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    void Show(const BoostPanelTexts& texts);
    void Hide();
    bool IsShown() const;
    // The time left as "mm:ss" and the bar's share of the cap.
    void ShowTime(int left, int maxSeconds);
    void SetVideoEnabled(bool enabled);
    platform::Vector3 GetPositionDiamonds() const;

    const BoostPanelParts& Parts() const { return parts_; }

  protected:
    void awake() override;

  private:
    BoostPanelParts parts_;
    Handlers handlers_;
};

}  // namespace convoy
