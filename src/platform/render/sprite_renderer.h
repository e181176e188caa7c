#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render/geometry.h"

namespace convoy::platform {

// A picture on the board, centred on its object and turned and scaled with it. `size` is in world units
// before the object's scale; a negative scale mirrors it as a flip does.
class SpriteRenderer : public ComponentOf<SpriteRenderer> {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(std::string pictureName, Vec2 worldSize)
        : picture(std::move(pictureName)), size(worldSize) {}

    std::string picture;
    Vec2 size{1.0f, 1.0f};
    Color tint = kWhite;
    float opacity = 1.0f;
    // Higher orders are drawn over lower ones; equal orders in the order the scene holds them.
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

// A component that shows other pictures on its object's sprite in turn (a frame animation) names them, so
// that they are got ready with the rest of the scene before the first frame that shows one.
class SpritePictures {
  public:
    virtual const std::vector<std::string>& picturesShown() const = 0;

  protected:
    SpritePictures() = default;
    SpritePictures(const SpritePictures&) = default;
    SpritePictures& operator=(const SpritePictures&) = default;
    ~SpritePictures() = default;
};

}  // namespace convoy::platform
