#pragma once

#include <cstdint>

namespace convoy::platform {

// The clocks of the running game, moved once per frame by the engine. Game time runs at the time scale
// (0 while paused); unscaled time always follows the real frame time.
class FrameTime {
  public:
    // Starts a frame that took `seconds` of real time (negative values count as zero).
    void advance(double seconds);

    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    // Scaled frame time with the jitter smoothed out; the loading screen fades by it.
    float smoothDeltaTime() const { return static_cast<float>(smoothDeltaTime_); }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Frames begun so far: 1 during the first step.
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // A wish for the backends' frame pacing; the engine itself steps whatever it is given.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double smoothDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
};

}  // namespace convoy::platform
