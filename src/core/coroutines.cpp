/*
 * Runs delayed actions and loose routines on the HelperMono object, and builds a restartable
 * routine on top of them. ActionDelayed wraps the action in Delayed and passes it to
 * StartCoroutine. CoroutineExtended starts the work and a watcher that awaits it, and their shared
 * running mark decides whether Start or Stop may act.
 */
#include "core/coroutines.h"

#include <utility>

#include "core/helper_mono.h"
#include "platform/log.h"

namespace convoy {
namespace {

// Takes the action by value so the routine owns it across the wait, after the scheduling call has
// returned.
platform::Routine Delayed(std::function<void()> action, double delay) {
    // A zero or negative delay still waits one frame, so the action does not run inside the call
    // that scheduled it.
    if (delay > 0.0) {
        co_await platform::WaitForSeconds{delay};
    } else {
        co_await platform::NextFrame{};
    }
    action();
}

}  // namespace

platform::RoutineHandle Coroutines::ActionDelayed(std::function<void()> action, double delay) {
    return StartCoroutine(Delayed(std::move(action), delay));
}

platform::RoutineHandle Coroutines::ActionDelayed(std::function<void()> action) {
    return ActionDelayed(std::move(action), 0.0);
}

platform::RoutineHandle Coroutines::StartCoroutine(platform::Routine routine) {
    // None while the game is closing: nothing new starts then.
    HelperMono* helper = HelperMono::instance();
    return helper != nullptr ? helper->startRoutine(std::move(routine)) : platform::RoutineHandle{};
}

void Coroutines::StopCoroutine(platform::RoutineHandle routine) {
    if (HelperMono* helper = HelperMono::instance()) helper->stopRoutine(routine);
}

Coroutines::CoroutineExtended::CoroutineExtended(Factory enumerator, bool isRun)
    : enumerator_(std::move(enumerator)) {
    if (isRun) Start();
}

platform::Routine Coroutines::CoroutineExtended::Watch(platform::RoutineHandle run,
                                                       std::shared_ptr<bool> running) {
    co_await run;
    *running = false;
}

void Coroutines::CoroutineExtended::Start() {
    if (*running_) {
        platform::LogDebug("Coroutine is running now! Can't start!");
        return;
    }
    // With no helper the handle comes back empty as well, so the mark stays clear and a later
    // Start may try again.
    run_ = StartCoroutine(enumerator_());
    // A run that ended at once was never running.
    if (run_.empty()) return;
    *running_ = true;
    watch_ = StartCoroutine(Watch(run_, running_));
}

void Coroutines::CoroutineExtended::Stop() {
    if (!*running_) {
        platform::LogDebug("Coroutine is not running! Can't stop!");
        return;
    }
    // The watcher goes first, so it is not left waiting on a run that has been stopped.
    StopCoroutine(watch_);
    StopCoroutine(run_);
    *running_ = false;
    platform::LogDebug("Coroutine stopped!");
}

}  // namespace convoy
