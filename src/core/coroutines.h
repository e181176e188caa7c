#pragma once

#include <functional>
#include <memory>

#include "platform/routine.h"

namespace convoy {

// Delayed actions and free-standing routines, run on the hidden helper object so they outlive whoever
// asked for them (they end with the game).
class Coroutines {
  public:
    Coroutines() = delete;

    // Runs the action once after `delay` game seconds, or after one frame when the delay is 0.
    static platform::RoutineHandle ActionDelayed(std::function<void()> action, double delay);
    static platform::RoutineHandle ActionDelayed(std::function<void()> action);
    static platform::RoutineHandle StartCoroutine(platform::Routine routine);
    static void StopCoroutine(platform::RoutineHandle routine);

    // A routine that cannot run twice at once. Each start makes a fresh run from the factory.
    class CoroutineExtended {
      public:
        using Factory = std::function<platform::Routine()>;

        // Starts at once when isRun.
        CoroutineExtended(Factory enumerator, bool isRun);

        void Start();
        void Stop();
        bool isRunning() const { return *running_; }

      private:
        // Clears the running mark when the run ends on its own.
        static platform::Routine Watch(platform::RoutineHandle run, std::shared_ptr<bool> running);

        Factory enumerator_;
        // Shared with the watcher, which may outlive this object.
        std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
        platform::RoutineHandle run_;
        platform::RoutineHandle watch_;
    };
};

}  // namespace convoy
