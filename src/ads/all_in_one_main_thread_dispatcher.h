#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/component.h"

namespace convoy {

// Runs work handed over from other threads on the main thread. Enqueue may be called from any thread.
// Each frame the queue is swapped out under the lock and run outside it, so work queued while the
// queue runs (from any thread, or by the work itself) waits for the next frame instead of looping.
class AllInOneMainThreadDispatcher : public platform::ComponentOf<AllInOneMainThreadDispatcher> {
  public:
    AllInOneMainThreadDispatcher() = default;
    AllInOneMainThreadDispatcher(const AllInOneMainThreadDispatcher&) = delete;
    AllInOneMainThreadDispatcher& operator=(const AllInOneMainThreadDispatcher&) = delete;

    void Enqueue(std::function<void()> action);
    // Runs what was queued before this call; the frame update does this.
    void Drain();
    static bool Exists();
    static AllInOneMainThreadDispatcher* Instance();

  protected:
    void awake() override;
    void update() override { Drain(); }
    void onDestroy() override;

  private:
    std::mutex lock_;
    std::vector<std::function<void()>> queue_;
    // The swapped-out queue: kept between frames so a frame with nothing queued allocates nothing.
    std::vector<std::function<void()>> running_;
};

}  // namespace convoy
