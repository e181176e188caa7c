#include "platform/frame_pacer.h"

#include <algorithm>

namespace convoy::platform {

FramePacer::FramePacer(int framesPerSecond) { setTarget(framesPerSecond); }

void FramePacer::setTarget(int framesPerSecond) {
    framesPerSecond_ = std::max(1, framesPerSecond);
    period_ = 1.0 / framesPerSecond_;
    nextDue_ = -1.0;
}

double FramePacer::waitBeforeFrame(double nowSeconds) {
    if (nextDue_ < 0.0 || nowSeconds >= nextDue_ + period_) {
        // First frame, or more than a whole frame late: start a fresh beat from now.
        nextDue_ = nowSeconds + period_;
        return 0.0;
    }
    const double wait = std::max(0.0, nextDue_ - nowSeconds);
    nextDue_ += period_;
    return wait;
}

}  // namespace convoy::platform
