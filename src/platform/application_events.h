#pragma once

namespace convoy::platform {

class Engine;

// Components that care when the application goes to the background and comes back implement this.
class ApplicationPauseListener {
  public:
    virtual ~ApplicationPauseListener() = default;
    virtual void onApplicationPause(bool paused) = 0;

  protected:
    ApplicationPauseListener() = default;
    ApplicationPauseListener(const ApplicationPauseListener&) = default;
    ApplicationPauseListener& operator=(const ApplicationPauseListener&) = default;
};

// Tells every listener on an object active in the hierarchy, in scene order.
void NotifyApplicationPause(Engine& engine, bool paused);

}  // namespace convoy::platform
