/*
 * Starts a countdown when the object is enabled and files the object in its pool through
 * PoolExtension when it runs out.
 */
#include "core/pool_component.h"

#include "core/pool_extension.h"

namespace convoy {

namespace {
constexpr float kShortestLifetime = 0.01f;  // below this an object lives until someone returns it
}  // namespace

void PoolComponent::ReturnPools() { PoolExtension::SetPool(poolID, sceneObject()); }

void PoolComponent::onEnable() {
    if (duration < kShortestLifetime) return;
    stopRoutine(returnRoutine_);
    returnRoutine_ = startRoutine(ReturnAfterDuration());
}

// An object put away early drops its countdown, so the next activation starts with the full
// duration.
void PoolComponent::onDisable() {
    stopRoutine(returnRoutine_);
    returnRoutine_ = {};
}

platform::Routine PoolComponent::ReturnAfterDuration() {
    co_await platform::WaitForSeconds{duration};
    ReturnPools();
}

}  // namespace convoy
