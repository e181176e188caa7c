#pragma once

#include <cstddef>
#include <vector>

#include "combat/i_bullets.h"
#include "core/singleton.h"
#include "platform/routine.h"

namespace convoy {

// Steps every live bullet from one routine in the late-update phase, logic then drawing, at a fixed tick,
// so bullets cost one call each per tick instead of a component update each per frame.
class BulletsManager : public Singleton<BulletsManager> {
  public:
    static constexpr double TickSeconds = 0.0167;
    // Room for the busiest screen, so registering never allocates once the game runs.
    static constexpr std::size_t ReservedBullets = 1024;

    void Register(IBullets& bullet);
    // Takes the bullet out at once, also in the middle of a tick.
    void UnRegister(IBullets& bullet);

    // One pass over the registered bullets, in registration order. A bullet that leaves during the pass
    // does not make the pass skip the one after it.
    void Tick();

    int size_bullets() const { return static_cast<int>(bullets_.size()); }
    bool IsUpdate = false;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    platform::Routine TickRoutine();

    std::vector<IBullets*> bullets_;
    platform::RoutineHandle tickRoutine_;
};

}  // namespace convoy
