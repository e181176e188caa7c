/*
 * Counts frame time down to a free box; a due countdown stays at zero, so ticks keep reporting it
 * until Restart or HoldBack.
 */
#include "ui/free_box_timer.h"

namespace convoy {

bool FreeBoxTimer::Tick(float deltaTime) {
    if (heldBack_) return false;
    remaining_ -= deltaTime;
    if (remaining_ >= DueAt) return false;
    remaining_ = 0.0f;
    return true;
}

}  // namespace convoy
