#include "combat/bullets_manager.h"

#include <algorithm>

namespace convoy {

void BulletsManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    iBullets.reserve(ReservedBullets);
    IsUpdate = true;
    tick_routine_ = startRoutine(TickRoutine());
}

void BulletsManager::onDestroy() {
    IsUpdate = false;
    stopRoutine(tick_routine_);
    Singleton::onDestroy();
}

void BulletsManager::Register(IBullets& bullet) { iBullets.push_back(&bullet); }

void BulletsManager::UnRegister(IBullets& bullet) {
    const auto found = std::find(iBullets.begin(), iBullets.end(), &bullet);
    if (found != iBullets.end()) iBullets.erase(found);
}

void BulletsManager::Tick() {
    std::size_t index = 0;
    while (index < iBullets.size()) {
        IBullets* bullet = iBullets[index];
        bullet->IUpdate();
        // Gone after its logic (it hit): its drawing is skipped, and the next one has moved into its place.
        if (index >= iBullets.size() || iBullets[index] != bullet) continue;
        bullet->IRenderer();
        if (index < iBullets.size() && iBullets[index] == bullet) ++index;
    }
}

platform::Routine BulletsManager::TickRoutine() {
    co_await platform::AfterLateUpdate{};
    while (IsUpdate) {
        Tick();
        co_await platform::WaitForSeconds{TickSeconds};
        // Seconds end in the pass after updates; the tick itself belongs after the late updates.
        co_await platform::AfterLateUpdate{};
    }
}

}  // namespace convoy
