#pragma once

#include <vector>

#include "combat/i_idle.h"
#include "core/singleton.h"
#include "platform/routine.h"

namespace convoy {

// Runs one earning cycle routine per registered vehicle. Each starts after a random part of a second, so
// a board of vehicles does not pulse in step.
class GameIdleAction : public Singleton<GameIdleAction> {
  public:
    static constexpr float TalkChance = 0.25F;

    // Ignored for a vehicle already registered.
    void RegisterIdle(IIdle& iIdle, float time);
    void UnRegisterIdle(const IIdle& idle);

    bool IsRegistered(const IIdle& idle) const;
    int Count() const { return static_cast<int>(idleObject_.size()); }

  private:
    platform::Routine IdleRoutine(IIdle* idle, float time);
    // Forgets the entry at `index` without stopping its routine.
    void Forget(std::size_t index);
    std::size_t IndexOf(const IIdle& idle) const;

    std::vector<IIdle*> idleObject_;
    std::vector<platform::RoutineHandle> handleIdleEnumerator_;
};

}  // namespace convoy
