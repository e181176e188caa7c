#include "platform/scheduler.h"

#include "platform/component.h"
#include "platform/frame_time.h"

namespace convoy::platform {

namespace {
// Sums of frame times drift by a few ulps; a wait that is due "now" must not slip a frame for that.
constexpr double kTimeSlack = 1e-9;
}  // namespace

RoutineScheduler::~RoutineScheduler() { stopAll(); }

RoutineHandle RoutineScheduler::start(Routine routine, Component* owner) {
    Handle handle = routine.release();
    if (!handle) return {};
    std::uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.handle = handle;
    slot.owner = owner;
    slot.inUse = true;
    slot.stopRequested = false;
    handle.promise().scheduler = this;
    handle.promise().slot = index;
    ++running_;
    if (owner != nullptr) ++owner->routineCount_;
    const RoutineHandle started{index, slot.generation};
    resume(index);
    return isRunning(started) ? started : RoutineHandle{};
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    if (handle.slot >= slots_.size()) return false;
    const Slot& slot = slots_[handle.slot];
    return slot.inUse && !slot.stopRequested && slot.generation == handle.generation;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (!isRunning(handle)) return;
    Slot& slot = slots_[handle.slot];
    // A routine on the call stack is ended when control comes back to the scheduler.
    if (slot.onStack) {
        slot.stopRequested = true;
    } else {
        finish(handle.slot);
    }
}

void RoutineScheduler::stopAllOf(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (std::uint32_t i = 0; i < slots_.size() && owner.routineCount_ > 0; ++i) {
        if (slots_[i].inUse && slots_[i].owner == &owner) stop({i, slots_[i].generation});
    }
}

void RoutineScheduler::stopAll() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].inUse) stop({i, slots_[i].generation});
    }
}

bool RoutineScheduler::due(const Routine::promise_type& promise, Pass pass) const {
    if (promise.filedPass >= pass_) return false;
    if (pass == Pass::AfterLateUpdate) return promise.wait == WaitKind::AfterLateUpdate;
    switch (promise.wait) {
        case WaitKind::NextFrame:
            return promise.filedFrame < time_.frameCount();
        case WaitKind::GameSeconds:
            return promise.filedFrame < time_.frameCount() && time_.time() + kTimeSlack >= promise.until;
        case WaitKind::RealSeconds:
            return promise.filedFrame < time_.frameCount() &&
                   time_.unscaledTime() + kTimeSlack >= promise.until;
        case WaitKind::Until:
            return promise.predicate();
        case WaitKind::Routine:
            return !isRunning(promise.awaited);
        case WaitKind::None:
        case WaitKind::AfterLateUpdate:
            return false;
    }
    return false;
}

void RoutineScheduler::runWaitPass() { runPass(Pass::Wait); }
void RoutineScheduler::runAfterLateUpdatePass() { runPass(Pass::AfterLateUpdate); }

void RoutineScheduler::runPass(Pass pass) {
    ++pass_;
    // Routines started during the pass land in new or reused slots; their waits carry this pass's
    // number, so `due` leaves them for a later pass.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.inUse || slot.onStack || slot.stopRequested) continue;
        if (due(slot.handle.promise(), pass)) resume(i);
    }
}

void RoutineScheduler::resume(std::uint32_t index) {
    Handle handle = slots_[index].handle;
    auto& promise = handle.promise();
    promise.wait = WaitKind::None;
    promise.predicate = nullptr;
    slots_[index].onStack = true;
    handle.resume();
    // Nested starts may have grown the slot table: look the slot up again.
    slots_[index].onStack = false;
    if (!handle.done() && !slots_[index].stopRequested) return;
    const std::exception_ptr failure = promise.failure;
    finish(index);
    if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    const Handle handle = slot.handle;
    Component* owner = slot.owner;
    slot.handle = {};
    slot.owner = nullptr;
    slot.inUse = false;
    slot.stopRequested = false;
    ++slot.generation;
    freeSlots_.push_back(index);
    --running_;
    if (owner != nullptr) --owner->routineCount_;
    // Last: the frame's locals may hold routines or call back into the scheduler as they go.
    handle.destroy();
}

}  // namespace convoy::platform
