#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/camera_2d.h"
#include "platform/render/draw_list.h"

namespace convoy::platform {

class Engine;
class SceneObject;
class SpriteRenderer;

// Turns what the scene holds into one frame's draw list: the board's pictures and texts by sorting order,
// then the interface over them in hierarchy order (parents under children, earlier siblings under later
// ones). Canvas groups fade everything under them. Inactive objects and disabled components draw nothing.
// The list and its scratch space are kept from frame to frame.
class SceneRenderer {
  public:
    // Where the interface sits among sorting orders: above every board item.
    static constexpr int InterfaceOrder = std::numeric_limits<int>::max();

    // The list for the scene as it stands now; it stays valid until the next build.
    const DrawList& build(Engine& engine);
    const DrawList& list() const { return list_; }
    // Every picture the loaded scenes hold, at the size it would be drawn now: inactive objects, hidden
    // panels, disabled components and templates (the pools' bullets, enemies and effects) included, and the
    // pictures animations will show on their sprites. For getting pictures ready, not for painting.
    DrawList everyPicture(Engine& engine);

  private:
    void addPicturesShownOn(const SpriteRenderer& sprite, DrawList& pictures) const;
    void visit(const SceneObject& object);
    void drawComponents(const SceneObject& object);

    DrawList list_;
    std::vector<const SceneObject*> roots_;
    Camera2D camera_;
};

class Renderer;

// Gets the renderer's pictures ready whenever the engine has built a new scene since the last call: the
// scene is built while the loading screen still covers it, so the frames played later draw only what is
// ready. Call it after each step, before drawing.
class ScenePreparation {
  public:
    // True when it prepared.
    bool afterStep(Engine& engine, Renderer& renderer);

  private:
    const Engine* engine_ = nullptr;
    std::uint64_t preparedLoad_ = 0;
};

// The roots of the loaded scenes that are active, in the order they were made; `roots` is refilled.
void ActiveRoots(Engine& engine, std::vector<const SceneObject*>& roots);

}  // namespace convoy::platform
