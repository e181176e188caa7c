/*
 * Implements the coroutine side of waiting: each co_await that must wait records its condition in
 * the promise, where the scheduler reads it after the resume returns. Waits that are already over
 * let the routine run on without suspending.
 */
#include "platform/routine.h"

#include "platform/frame_time.h"
#include "platform/routine_frames.h"
#include "platform/scheduler.h"

namespace convoy::platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Never handed to a scheduler: nobody else owns the frame.
    if (handle_) handle_.destroy();
}

using Promise = Routine::promise_type;

void* Promise::operator new(std::size_t size) { return TakeRoutineFrame(size); }

void Promise::operator delete(void* frame, std::size_t size) noexcept { GiveBackRoutineFrame(frame, size); }

Promise::Suspend Promise::file(WaitKind kind) {
    wait = kind;
    filedFrame = scheduler->time_.frameCount();
    filedPass = scheduler->pass_;
    // False makes await_ready fail, so the coroutine suspends; the {true} returned by some waits
    // below carries straight on.
    return {false};
}

Promise::Suspend Promise::await_transform(WaitForSeconds w) {
    // The deadline is fixed on the clock here: 2 seconds awaited at time 10 gives 12.
    until = scheduler->time_.time() + w.seconds;
    return file(WaitKind::GameSeconds);
}

Promise::Suspend Promise::await_transform(WaitForSecondsRealtime w) {
    until = scheduler->time_.unscaledTime() + w.seconds;
    return file(WaitKind::RealSeconds);
}

Promise::Suspend Promise::await_transform(NextFrame) { return file(WaitKind::NextFrame); }

Promise::Suspend Promise::await_transform(AfterLateUpdate) { return file(WaitKind::AfterLateUpdate); }

Promise::Suspend Promise::await_transform(WaitUntil w) {
    if (w.predicate == nullptr) return {true};
    predicate = std::move(w.predicate);
    return file(WaitKind::Until);
}

Promise::Suspend Promise::await_transform(RoutineHandle other) {
    // Without this check, the routine would be filed as waiting for something that has already
    // ended.
    if (!scheduler->isRunning(other)) return {true};
    awaited = other;
    return file(WaitKind::Routine);
}

Promise::Suspend Promise::await_transform(Routine&& child) {
    // The child starts before the wait is filed; if it finishes within start, its handle names
    // nothing running and the parent continues at once.
    return await_transform(scheduler->start(std::move(child), scheduler->ownerOf(slot)));
}

}  // namespace convoy::platform
