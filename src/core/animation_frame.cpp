/*
 * Steps a sprite through its pictures: onEnable works out the time per step and resets the state,
 * and lateUpdate adds up game time until a step is due.
 */
#include "core/animation_frame.h"

#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {

void AnimationFrame::onEnable() {
    if (fps_speed <= 0) fps_speed = 1;
    count_ = static_cast<int>(sprite_frames.size());
    // Seconds before each step: 5 frames at 2 cycles a second give 1 / 10 = 0.1.
    fpsTime_ = count_ > 0 ? 1.0f / static_cast<float>(fps_speed * count_) : 0.0f;
    currentFps_ = 0.0f;
    indexFrame_ = 0;
    renderer_ = getComponent<platform::SpriteRenderer>();
    if (renderer_ != nullptr && count_ > 0) renderer_->picture = sprite_frames.front();
}

void AnimationFrame::lateUpdate() {
    // One frame has nothing to step to; stepping would show a frame past the end.
    if (renderer_ == nullptr || count_ < 2) return;
    currentFps_ += engine().time().deltaTime();
    if (currentFps_ < fpsTime_) return;
    ++indexFrame_;
    renderer_->picture = sprite_frames[static_cast<std::size_t>(indexFrame_)];
    // Back to 0 while the last picture stays up, so the next increment shows frame 1 and the index
    // stays in bounds.
    if (indexFrame_ == count_ - 1) indexFrame_ = 0;
    currentFps_ = 0.0f;
}

}  // namespace convoy
