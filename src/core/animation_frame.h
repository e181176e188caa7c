#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {

// Plays pictures one after the other on its object's sprite, `fps_speed` cycles a second. The sprite's own
// picture is the first frame, shown until the first step; the steps then run frames 1 to the last and
// start again at 1. Fewer than two frames leave the sprite as it is. Each activation starts afresh, so a
// pooled effect always plays from its start. Its frames are got ready at load with the scene's pictures.
class AnimationFrame : public platform::ComponentOf<AnimationFrame>, public platform::SpritePictures {
  public:
    AnimationFrame(std::vector<std::string> frames, int cyclesPerSecond)
        : sprite_frames(std::move(frames)), fps_speed(cyclesPerSecond) {}

    std::vector<std::string> sprite_frames;
    int fps_speed;

    int index_frame() const { return indexFrame_; }
    const std::vector<std::string>& picturesShown() const override { return sprite_frames; }

  protected:
    void onEnable() override;
    void lateUpdate() override;

  private:
    platform::SpriteRenderer* renderer_ = nullptr;
    float fpsTime_ = 0.0f;
    float currentFps_ = 0.0f;
    int indexFrame_ = 0;
    int count_ = 0;
};

}  // namespace convoy
