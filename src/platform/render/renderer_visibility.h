#pragma once

#include <vector>

#include "platform/object_ref.h"

namespace convoy::platform {

class Camera2D;
class Engine;
class SpriteRenderer;

// Hears when a watched sprite comes into the main camera's view and when it leaves it.
class VisibilityListener {
  public:
    virtual void onBecameVisible() = 0;
    virtual void onBecameInvisible() = 0;

  protected:
    VisibilityListener() = default;
    VisibilityListener(const VisibilityListener&) = default;
    VisibilityListener& operator=(const VisibilityListener&) = default;
    ~VisibilityListener() = default;
};

// The engine's report of which watched sprites the camera shows. A sprite is seen while its component is
// enabled on an object active in the hierarchy and some of its box (turned and scaled with its object)
// lies on the screen; the report goes out once per change, after the frame's movements (tweens
// included), so the window and the headless driver hear the same thing whether or not a frame is drawn.
// A new watch starts unseen: a sprite already on screen is reported visible at the next pass.
class RendererVisibility {
  public:
    // One listener watches one sprite; watching again moves it to the new sprite and starts unseen.
    void watch(ObjectRef<const SpriteRenderer> sprite, VisibilityListener& listener);
    // Says nothing more to the listener, even within the pass under way.
    void unwatch(const VisibilityListener& listener);

    // The engine's pass; listeners may watch and unwatch from inside it.
    void report(const Engine& engine);

    bool watching(const VisibilityListener& listener) const;

  private:
    struct Watch {
        ObjectRef<const SpriteRenderer> sprite;
        VisibilityListener* listener = nullptr;
        bool seen = false;
    };

    std::vector<Watch> watches_;
    bool reporting_ = false;
};

// Whether any of the sprite's box is on the screen of `camera`; its object's activity is not asked.
bool OnScreen(const SpriteRenderer& sprite, const Camera2D& camera);

}  // namespace convoy::platform
