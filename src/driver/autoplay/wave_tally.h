#pragma once

namespace convoy::driver::autoplay {

// Counts the waves as the player sees them: the wave number on screen rises by one for each cleared
// wave, and the game-over banner comes up once for each lost one (the number it falls back to may be the
// one it fell from).
class WaveTally {
  public:
    // Reads the screen; once a look is often enough, the banner stays up for seconds.
    void Watch();
    // The same from what the caller read itself.
    void Watch(int levelRound, bool gameOverShown);

    int Cleared() const { return cleared_; }
    int Lost() const { return lost_; }

  private:
    int last_ = 0;  // none seen yet
    bool gameOverShown_ = false;
    int cleared_ = 0;
    int lost_ = 0;
};

}  // namespace convoy::driver::autoplay
