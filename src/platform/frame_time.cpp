#include "platform/frame_time.h"

namespace convoy::platform {

namespace {
// How quickly the smoothed frame time follows the real one.
constexpr double kSmoothing = 0.2;
}  // namespace

void FrameTime::advance(double seconds) {
    if (!(seconds > 0.0)) seconds = 0.0;
    ++frameCount_;
    unscaledDeltaTime_ = seconds;
    deltaTime_ = seconds * timeScale_;
    smoothDeltaTime_ =
        frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * kSmoothing;
    time_ += deltaTime_;
    unscaledTime_ += seconds;
}

}  // namespace convoy::platform
