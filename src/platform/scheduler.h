#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/routine.h"

namespace convoy::platform {

class Component;
class FrameTime;

// Runs the routines of one engine. A routine belongs to a component (or to the engine when it has none)
// and is stopped with it; stopping is safe at any moment, even from inside the routine being stopped.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns an empty handle when it ended right away.
    RoutineHandle start(Routine routine, Component* owner = nullptr);
    void stop(RoutineHandle handle);
    void stopAllOf(const Component& owner);
    void stopAll();
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningCount() const { return running_; }

    // The two frame passes: after updates (seconds, frames, predicates, other routines) and after late
    // updates. A wait filed during a pass is first looked at in a later pass.
    void runWaitPass();
    void runAfterLateUpdatePass();

  private:
    friend struct Routine::promise_type;
    using Handle = std::coroutine_handle<Routine::promise_type>;
    struct Slot {
        Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 0;
        bool inUse = false;
        bool onStack = false;
        bool stopRequested = false;
    };
    enum class Pass { Wait, AfterLateUpdate };

    bool due(const Routine::promise_type& promise, Pass pass) const;
    void runPass(Pass pass);
    void resume(std::uint32_t index);
    void finish(std::uint32_t index);
    Component* ownerOf(std::uint32_t slot) const { return slots_[slot].owner; }

    const FrameTime& time_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t pass_ = 0;
    std::size_t running_ = 0;
};

}  // namespace convoy::platform
