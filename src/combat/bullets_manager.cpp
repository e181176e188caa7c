#include "combat/bullets_manager.h"

#include <algorithm>

namespace convoy {

void BulletsManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    bullets_.reserve(ReservedBullets);
    IsUpdate = true;
    tickRoutine_ = startRoutine(TickRoutine());
}

void BulletsManager::onDestroy() {
    IsUpdate = false;
    stopRoutine(tickRoutine_);
    Singleton::onDestroy();
}

void BulletsManager::Register(IBullets& bullet) { bullets_.push_back(&bullet); }

void BulletsManager::UnRegister(IBullets& bullet) {
    const auto found = std::find(bullets_.begin(), bullets_.end(), &bullet);
    if (found != bullets_.end()) bullets_.erase(found);
}

void BulletsManager::Tick() {
    std::size_t index = 0;
    while (index < bullets_.size()) {
        IBullets* bullet = bullets_[index];
        bullet->IUpdate();
        // Gone after its logic (it hit): its drawing is skipped, and the next one has moved into its place.
        if (index >= bullets_.size() || bullets_[index] != bullet) continue;
        bullet->IRenderer();
        if (index < bullets_.size() && bullets_[index] == bullet) ++index;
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
