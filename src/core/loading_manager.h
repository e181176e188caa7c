#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/object_ref.h"
#include "platform/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"

namespace convoy {

// The loading screen: it fades in, loads a scene in the background, stays opaque for at least a second
// and fades out. Kept across scene loads.
class LoadingManager : public Singleton<LoadingManager> {
  public:
    using Callback = std::function<void()>;

    // Opacity change per second of frame time while fading.
    static constexpr float FadeSpeed = 5.0f;
    // The shortest time the screen stays up once the background load began.
    static constexpr double MinimumShowSeconds = 1.0;

    void RegisterEvent(Callback onBegin, Callback onEnd);
    void Execute(std::string_view sceneLoad, bool isFade, bool isUseSplashScreen, std::string_view message);

    bool IsLoading() const;
    // The screen's opacity; 0 when the screen has none.
    float Opacity() const;

  protected:
    void awake() override;

  private:
    platform::Routine Loading(std::string scene, bool isFade, bool isUseSplashScreen);
    void ShowScreen(bool show);

    platform::ObjectRef<platform::CanvasGroup> canvasGroup_;
    platform::ObjectRef<platform::Label> loadingInformation_;
    Callback onBeginLoading_;
    Callback onEndLoading_;
    platform::RoutineHandle loading_;
    // The background load of the routine above; a newer request cancels it.
    platform::SceneLoadOperation load_;
};

}  // namespace convoy
