#pragma once

#include "economy/boost_record.h"

namespace convoy {

// One timed boost's seconds left while the game runs: read from its record at start and on coming back
// from the background, counted down a second at a time, and written back (as of now) whenever it
// changes hands: an add, the end, the background, the end of the scene.
class BoostTimer {
  public:
    explicit BoostTimer(BoostRecord record) : record_(record) {}

    int Left() const { return left_; }
    int MaxSeconds() const { return record_.MaxSeconds(); }
    bool IsRunning() const { return left_ > 0; }

    // Takes what the record says is left at `now` and stores it as of then; answers it.
    int Recount(platform::UtcTime now);
    // Adds seconds to what is left, up to the cap, and stores it.
    void Add(int seconds);
    // One second passed; true when this one ended the boost (which is then stored).
    bool Tick();
    // Stores what is left as of now.
    void Save() const;

  private:
    BoostRecord record_;
    int left_ = 0;
};

}  // namespace convoy
