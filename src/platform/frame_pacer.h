#pragma once

namespace convoy::platform {

// Keeps frames on a steady beat at the target rate without vsync. Frames are due on a fixed grid of
// deadlines; a frame that runs late does not make the next ones hurry to catch up.
class FramePacer {
  public:
    explicit FramePacer(int framesPerSecond = 60);

    void setTarget(int framesPerSecond);
    int target() const { return framesPerSecond_; }
    double period() const { return period_; }

    // How long to wait before the frame that starts at `nowSeconds` (monotonic) may begin; 0 when due.
    // Call once per frame, then wait the answer.
    double waitBeforeFrame(double nowSeconds);

  private:
    int framesPerSecond_ = 60;
    double period_ = 1.0 / 60.0;
    double nextDue_ = -1.0;
};

}  // namespace convoy::platform
