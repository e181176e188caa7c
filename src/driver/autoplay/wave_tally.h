#pragma once

namespace convoy::driver::autoplay {

// Counts the waves as the player sees them, from the wave number on screen: it rises by one for each
// cleared wave and falls back after a lost one.
class WaveTally {
  public:
    // Reads the current wave number; call it often enough not to miss a change (once a look).
    void Watch();
    // The same from a given wave number, for callers that read it themselves.
    void Watch(int levelRound);

    int Cleared() const { return cleared_; }
    int Lost() const { return lost_; }

  private:
    int last_ = 0;  // none seen yet
    int cleared_ = 0;
    int lost_ = 0;
};

}  // namespace convoy::driver::autoplay
