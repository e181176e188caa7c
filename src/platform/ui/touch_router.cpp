/*
 * Carries one finger from its press to its lift and hands it to a button, the interface or a world
 * listener. The press runs a hit test over the active scene objects and fixes the owner; later
 * moves and the lift go by that owner and do not search again. The button or listener is held
 * through a reference that is checked at each use, because it may disappear while the finger is
 * down. The lift clears everything, and until then no new press is taken.
 */
#include "platform/ui/touch_router.h"

#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/render/scene_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy::platform {
namespace {

bool CatchesTouches(const SceneObject& object) {
    // Visible is enough here, not pressable, so a button that is switched off still covers what
    // lies behind it.
    if (const auto* button = object.getComponent<Button>(); button != nullptr && button->visible())
        return true;
    const auto* image = object.getComponent<UiImage>();
    return image != nullptr && image->enabled() && image->catchesTouches;
}

// The first enabled listener on an active object, kept through its component so it reads none once gone.
ObjectRef<Component> FindListener(Engine& engine) {
    for (auto* listener : engine.findObjectsOfType<WorldTouchListener>()) {
        auto* component = dynamic_cast<Component*>(listener);
        if (component != nullptr && component->isActiveAndEnabled()) {
            return component->sceneObject().refTo(*component);
        }
    }
    return {};
}

WorldTouchListener* Listening(const ObjectRef<Component>& ref) {
    return dynamic_cast<WorldTouchListener*>(ref.get());
}

}  // namespace

void NotifyAnyTap(Engine& engine) {
    for (auto* listener : engine.findObjectsOfType<AnyTapListener>()) {
        auto* component = dynamic_cast<Component*>(listener);
        if (component != nullptr && component->isActiveAndEnabled()) listener->onAnyTap();
    }
}

void TouchRouter::route(Engine& engine, const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Down) {
        if (owner_ == Owner::None) {
            // Tap listeners run before the hit test, so an interface they open or close already
            // counts for this same press.
            NotifyAnyTap(engine);
            down(engine, touch.position);
        }
        return;
    }
    const Vec2 world = MainCamera(engine).screenToWorld(touch.position);
    if (touch.phase == TouchPhase::Move) {
        if (owner_ == Owner::World) {
            if (auto* listener = Listening(listener_)) listener->onTouchMove(world);
        }
        return;
    }
    // Whatever is neither Down nor Move ends the touch. Moves are not tracked for a button, so a
    // finger may slide off and back and still click.
    if (owner_ == Owner::World) {
        if (auto* listener = Listening(listener_)) listener->onTouchUp(world);
    } else if (owner_ == Owner::Button) {
        Button* button = button_.get();
        // The rectangle is read at the lift, so a button that moved is judged by where it is now.
        // A button that is gone yields no rectangle and no click.
        const auto rect = button != nullptr ? button->hitRect() : std::nullopt;
        if (rect && rect->contains(touch.position)) button->click();
    }
    // Comes after the handlers, so owner() still names the holder while they run.
    end();
}

void TouchRouter::down(Engine& engine, Vec2 screen) {
    const Hit hit = hitTest(engine, screen);
    owner_ = hit.owner;
    if (hit.owner == Owner::Button) {
        button_ = hit.button->sceneObject().refTo(*hit.button);
        return;
    }
    if (hit.owner == Owner::Interface) return;
    listener_ = FindListener(engine);
    if (auto* listener = Listening(listener_)) {
        // Set before the callback so that a listener asking for the owner during onTouchDown sees
        // World.
        owner_ = Owner::World;
        listener->onTouchDown(MainCamera(engine).screenToWorld(screen));
    } else {
        owner_ = Owner::Interface;  // nobody on the board: the finger still counts until it lifts
    }
}

void TouchRouter::end() {
    owner_ = Owner::None;
    button_ = {};
    listener_ = {};
}

TouchRouter::Hit TouchRouter::hitTest(Engine& engine, Vec2 screen) {
    // The list holds plain pointers that are good only for this one test, so it is rebuilt for
    // each press.
    touchables_.clear();
    ActiveRoots(engine, roots_);
    for (const SceneObject* root : roots_) collectTouchables(*root);
    // Drawn last is on top.
    for (auto it = touchables_.rbegin(); it != touchables_.rend(); ++it) {
        const SceneObject& object = **it;
        const UiRect* rect = NearestUiRect(object);
        // Pictures without a rectangle cover the screen, as they are drawn; buttons need one.
        const bool hasImage = object.getComponent<UiImage>() != nullptr;
        if (rect == nullptr && !hasImage) continue;
        if (!(rect != nullptr ? rect->screenRect() : kFullScreen).contains(screen)) continue;
        auto* button = object.getComponent<Button>();
        if (button != nullptr && button->pressable()) return {Owner::Button, button};
        // The search ends at the topmost element even if it cannot be pressed; carrying on would
        // press something hidden beneath it.
        return {Owner::Interface, nullptr};
    }
    return {};
}

void TouchRouter::collectTouchables(const SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    if (const auto* group = object.getComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
        // Drops the whole branch, so a child group cannot win touches back for elements under a
        // parent that lets them through.
        if (!group->blocksTouches || group->alpha() <= 0.0f) return;
    }
    // Parents go in before their children. A panel with buttons A and B is listed as panel, A, B,
    // and hitTest, reading backwards, tries B, A, then the panel.
    if (CatchesTouches(object)) touchables_.push_back(&object);
    for (const SceneObject* child : object.children()) collectTouchables(*child);
}

}  // namespace convoy::platform
