#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

namespace convoy::platform {

class RoutineScheduler;

// Names one started routine. Safe to keep after the routine ended: it then names nothing running.
struct RoutineHandle {
    static constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t slot = kNoSlot;
    std::uint32_t generation = 0;

    bool empty() const { return slot == kNoSlot; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// What a routine can wait for (`co_await WaitForSeconds{1.0}`):
struct WaitForSeconds {  // game seconds: stretched by the time scale, frozen at 0
    double seconds;
};
struct WaitForSecondsRealtime {  // real seconds, whatever the time scale
    double seconds;
};
struct NextFrame {};        // the next frame's routine pass
struct AfterLateUpdate {};  // after every component's lateUpdate of this frame (or the next, if past it)
struct WaitUntil {          // checked once per frame, in the routine pass after updates
    std::function<bool()> predicate;
};
// `co_await handle` waits for a running routine to end; `co_await SubRoutine()` starts one on the same
// owner and waits for it.

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    GameSeconds,
    RealSeconds,
    AfterLateUpdate,
    Until,
    Routine
};

// A routine: a coroutine that the scheduler resumes as its waits end. Returned by a function with
// `co_await` inside, then handed to `startRoutine`, which runs it at once up to its first wait.
class Routine {
  public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        // Frames come from the routine frame store (routine_frames.h), not straight from the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        struct Suspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitForSeconds wait);
        Suspend await_transform(WaitForSecondsRealtime wait);
        Suspend await_transform(NextFrame wait);
        Suspend await_transform(AfterLateUpdate wait);
        Suspend await_transform(WaitUntil wait);
        Suspend await_transform(RoutineHandle other);
        Suspend await_transform(Routine&& child);

        // Filled in by the scheduler and the waits above; read by the scheduler after each resume.
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = RoutineHandle::kNoSlot;
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        std::int64_t filedFrame = 0;
        std::uint64_t filedPass = 0;
        std::function<bool()> predicate;
        RoutineHandle awaited;
        std::exception_ptr failure;

      private:
        Suspend file(WaitKind kind);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

  private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace convoy::platform
