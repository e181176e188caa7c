#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/object_ref.h"
#include "platform/render/geometry.h"

namespace convoy::platform {

class Button;
class Component;
class Engine;
class SceneObject;

// The board side of touch input: a component that implements this hears every touch that no part of the
// interface caught, as world points.
class WorldTouchListener {
  public:
    virtual ~WorldTouchListener() = default;
    virtual void onTouchDown(Vec2 world) = 0;
    virtual void onTouchMove(Vec2 world) = 0;
    virtual void onTouchUp(Vec2 world) = 0;

  protected:
    WorldTouchListener() = default;
    WorldTouchListener(const WorldTouchListener&) = default;
    WorldTouchListener& operator=(const WorldTouchListener&) = default;
};

// A component that implements this hears every finger that comes down on the screen, whatever it lands on.
class AnyTapListener {
  public:
    virtual ~AnyTapListener() = default;
    virtual void onAnyTap() = 0;

  protected:
    AnyTapListener() = default;
    AnyTapListener(const AnyTapListener&) = default;
    AnyTapListener& operator=(const AnyTapListener&) = default;
};

// Tells every active AnyTapListener of the engine.
void NotifyAnyTap(Engine& engine);

// Decides who gets a touch. A finger that comes down on the interface belongs to the topmost element
// under it: a pressable button captures it and clicks when the finger lifts inside it again; any other
// element that catches touches (a non-interactable button, a panel's picture) just swallows it. Canvas
// groups that are faded out or do not block touches let it through. A finger that hits nothing goes to
// the first active world listener, every point turned into the world through the main camera. One finger
// at a time: a second one is ignored until the first lifts.
class TouchRouter {
  public:
    enum class Owner { None, Button, Interface, World };

    void route(Engine& engine, const TouchEvent& touch);
    // Who holds the finger that is down now (None between touches).
    Owner owner() const { return owner_; }

  private:
    struct Hit {
        Owner owner = Owner::None;
        Button* button = nullptr;
    };
    Hit hitTest(Engine& engine, Vec2 screen);
    void collectTouchables(const SceneObject& object);
    void down(Engine& engine, Vec2 screen);
    void end();

    Owner owner_ = Owner::None;
    ObjectRef<Button> button_;
    ObjectRef<Component> listener_;
    std::vector<const SceneObject*> roots_;
    std::vector<const SceneObject*> touchables_;
};

}  // namespace convoy::platform
