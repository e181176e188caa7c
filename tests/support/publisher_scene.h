#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine.h"

namespace convoy::testing {

// Steps `engine` in frames of `frameSeconds` until `done` holds or `maxFrames` ran, giving worker threads
// a moment of real time per frame. Answers whether `done` came true; never waits without bound.
inline bool StepUntil(platform::Engine& engine, const std::function<bool()>& done, int maxFrames = 600,
                      double frameSeconds = 0.05) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        engine.step(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

}  // namespace convoy::testing
