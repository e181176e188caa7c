#pragma once

#include <functional>
#include <vector>

#include "core/singleton.h"

namespace convoy {

// A running clock and the per-frame callbacks of views that count down (the HUD's free box).
class TimeManager : public Singleton<TimeManager> {
  public:
    using TimeUpdate = std::function<void()>;

    // Registrations are named by their owner; unregistering drops the owner's most recent one.
    TimeManager& RegisterTimeUpdate(const void* owner, TimeUpdate action);
    TimeManager& UnregisterTimeUpdate(const void* owner);

    // Game seconds counted since the manager started.
    float CurrentTime() const { return currentTime_; }

  protected:
    void start() override;
    void update() override;

  private:
    struct Registration {
        const void* owner;
        TimeUpdate action;
    };

    std::vector<Registration> updateHandlers_;
    std::vector<Registration> running_;
    float currentTime_ = 0.0f;
};

}  // namespace convoy
