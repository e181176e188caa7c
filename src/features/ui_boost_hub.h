#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/label.h"

namespace convoy {

// A boost's HUD button: while the boost runs it shows the time left on the button; otherwise the plain
// icon.
class UIBoostHub final : public platform::ComponentOf<UIBoostHub> {
  public:
    UIBoostHub(platform::ObjectRef<platform::SceneObject> timeProcess,
               platform::ObjectRef<platform::Label> textProcessTime)
        : transformTimeProcess_(std::move(timeProcess)), textProcessTimeOnHud_(std::move(textProcessTime)) {}

    // More than one second left shows the countdown.
    void ShowTime(int left);
    bool IsShowingTime() const;

  private:
    platform::ObjectRef<platform::SceneObject> transformTimeProcess_;
    platform::ObjectRef<platform::Label> textProcessTimeOnHud_;
};

}  // namespace convoy
