#pragma once

#include "platform/component.h"
#include "platform/render/renderer_visibility.h"
#include "platform/signal.h"

namespace convoy {

// Tells its listeners when the sprite on its object comes into the camera's view (`OnVisible`) and when it
// leaves it (`OnInVisible`), as the engine reports it. It listens while enabled; each activation starts
// unseen, so a pooled object on screen hears `OnVisible` again. An object without a sprite hears nothing.
class ViewEvent : public platform::ComponentOf<ViewEvent>, private platform::VisibilityListener {
  public:
    ViewEvent() = default;
    // A copy listens for its own object; whoever listened to the original did not ask about the copy.
    ViewEvent(const ViewEvent& other) : ComponentOf(other) {}

    platform::Signal<> OnVisible;
    platform::Signal<> OnInVisible;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void onBecameVisible() override { OnVisible.Raise(); }
    void onBecameInvisible() override { OnInVisible.Raise(); }
};

}  // namespace convoy
