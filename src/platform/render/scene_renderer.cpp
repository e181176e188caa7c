/*
 * Walks the object tree from the active roots downwards and translates each enabled component it
 * knows into a draw item, through the small converters at the top. The board is placed through the
 * main camera, the interface through its nearest UiRect. Interface items share a single sorting
 * order, so their layering comes purely from the order of the walk. A second path, everyPicture,
 * scans the graph's objects without walking the tree to list pictures for preparation, which
 * ScenePreparation triggers when the engine or its load count changes.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy::platform {
namespace {

Vec2 Flat(Vector3 v) { return {v.x, v.y}; }

// Board items stay strictly under the interface whatever order they ask for.
int BoardOrder(int sortingOrder) { return std::min(sortingOrder, SceneRenderer::InterfaceOrder - 1); }

SpriteItem SpriteOf(const SpriteRenderer& sprite, const Camera2D& camera) {
    const Transform& at = sprite.transform();
    const Vector3 scale = at.lossyScale();
    SpriteItem item;
    item.picture = sprite.picture;
    item.centre = camera.worldToScreen(Flat(at.position()));
    // Sizes stay positive; the sign of the scale is turned into a flip below.
    item.size =
        camera.worldSizeToScreen({std::abs(sprite.size.x * scale.x), std::abs(sprite.size.y * scale.y)});
    // The world turns counter-clockwise with y up; the screen's y runs down.
    item.rotationDegrees = -at.rotation();
    item.tint = sprite.tint;
    item.opacity = sprite.opacity;
    // A mirrored scale toggles the flag rather than setting it: flipX with a scale of -1 cancels
    // out to no flip.
    item.flipX = sprite.flipX != (scale.x < 0.0f);
    item.flipY = sprite.flipY != (scale.y < 0.0f);
    return item;
}

// The caller gives position and scale, so board and interface texts share this; maxWidth stays 0,
// unbounded, unless set afterwards.
TextItem TextOf(const TextLabel& label, Vec2 position, float scale) {
    TextItem item;
    item.text = label.text();
    item.position = position;
    item.fontSize = label.fontSize * std::abs(scale);
    item.align = label.align;
    item.color = label.color;
    item.opacity = label.opacity;
    item.bold = label.bold;
    return item;
}

TextItem WorldTextOf(const TextLabel& label, const Camera2D& camera) {
    const Transform& at = label.transform();
    return TextOf(label, camera.worldToScreen(Flat(at.position())), at.lossyScale().y);
}

TextItem ScreenTextOf(const TextLabel& label) {
    const UiRect* rect = NearestUiRect(label.sceneObject());
    const ScreenRect area = rect != nullptr ? rect->screenRect() : kFullScreen;
    const float scale = rect != nullptr ? rect->screenScale().y : 1.0f;
    // Starts at the middle of the area; left and right alignment move just x, so the text stays
    // vertically centred.
    Vec2 position = area.centre();
    if (label.align == TextAlign::Left) position.x = area.left;
    if (label.align == TextAlign::Right) position.x = area.left + area.width;
    TextItem item = TextOf(label, position, scale);
    item.maxWidth = area.width;
    return item;
}

FilledImageItem ImageOf(const UiImage& image, const ScreenRect& area) {
    FilledImageItem item;
    item.picture = image.picture;
    item.centre = area.centre();
    item.size = {area.width, area.height};
    item.color = image.color;
    item.opacity = image.opacity;
    item.fillAmount = image.fillAmount();
    item.direction = image.fillDirection;
    return item;
}

}  // namespace

void ActiveRoots(Engine& engine, std::vector<const SceneObject*>& roots) {
    roots.clear();
    for (const auto& object : engine.graph().objects()) {
        // Children are left out because visit reaches them through their parents; listing them
        // here would draw them twice.
        if (object->parent() == nullptr && object->activeInHierarchy()) roots.push_back(object.get());
    }
}

const DrawList& SceneRenderer::build(Engine& engine) {
    list_.clear();
    // Must come before the walk: board positions are converted with camera_, which would otherwise
    // still hold the previous view.
    camera_ = MainCamera(engine);
    ActiveRoots(engine, roots_);
    for (const SceneObject* root : roots_) visit(*root);
    return list_;
}

// Adds nothing to list_, so the frame's list survives the call, though camera_ is refreshed for
// the conversions.
DrawList SceneRenderer::everyPicture(Engine& engine) {
    camera_ = MainCamera(engine);
    DrawList pictures;
    for (const auto& object : engine.graph().objects()) {
        if (!engine.graph().matches(*object, FindMode::IncludeTemplates)) continue;
        for (const auto& component : object->components()) {
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                pictures.add(0, SpriteOf(*sprite, camera_));
                addPicturesShownOn(*sprite, pictures);
            } else if (const auto* image = dynamic_cast<const UiImage*>(component.get());
                       image != nullptr && !image->picture.empty()) {
                const UiRect* rect = NearestUiRect(*object);
                pictures.add(0, ImageOf(*image, rect != nullptr ? rect->screenRect() : kFullScreen));
            }
        }
    }
    return pictures;
}

void SceneRenderer::addPicturesShownOn(const SpriteRenderer& sprite, DrawList& pictures) const {
    for (const auto& component : sprite.sceneObject().components()) {
        const auto* shown = dynamic_cast<const SpritePictures*>(component.get());
        if (shown == nullptr) continue;
        // Built once and copied into the list for each name, so the alternate pictures are
        // prepared at the sprite's current size.
        SpriteItem item = SpriteOf(sprite, camera_);
        for (const std::string& picture : shown->picturesShown()) {
            item.picture = picture;
            pictures.add(0, item);
        }
    }
}

bool ScenePreparation::afterStep(Engine& engine, Renderer& renderer) {
    const std::uint64_t load = engine.scenes().loadCount();
    // The engine is compared as well as the count, because two engines can have equal load counts.
    // engine_ starts null, so the first call prepares even at a count of 0.
    if (engine_ == &engine && preparedLoad_ == load) return false;
    engine_ = &engine;
    preparedLoad_ = load;
    SceneRenderer scene;
    renderer.prepare(scene.everyPicture(engine));
    return true;
}

void SceneRenderer::visit(const SceneObject& object) {
    // The roots were filtered already, but a child may be inactive under an active parent.
    if (!object.activeInHierarchy()) return;
    const auto* group = object.getComponent<CanvasGroup>();
    const bool grouped = group != nullptr && group->enabled();
    // A faded-out panel costs nothing to skip.
    if (grouped && group->alpha() <= 0.0f) return;
    // Opened before the object's own components and closed after its children, so the group fades
    // both.
    if (grouped) list_.beginGroup(group->alpha());
    drawComponents(object);
    for (const SceneObject* child : object.children()) visit(*child);
    if (grouped) list_.endGroup();
}

void SceneRenderer::drawComponents(const SceneObject& object) {
    for (const auto& component : object.components()) {
        // The activity check in visit covers the object alone, so each component's own switch is
        // tested here.
        if (!component->enabled()) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
            list_.add(BoardOrder(sprite->sortingOrder), SpriteOf(*sprite, camera_));
        } else if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
            if (label->space == DrawSpace::World) {
                list_.add(BoardOrder(label->sortingOrder), WorldTextOf(*label, camera_));
            } else {
                // On the interface the label's own sortingOrder is ignored; its place in the
                // hierarchy decides.
                list_.add(InterfaceOrder, ScreenTextOf(*label));
            }
        } else if (const auto* image = dynamic_cast<const UiImage*>(component.get())) {
            const UiRect* rect = NearestUiRect(object);
            list_.add(InterfaceOrder, ImageOf(*image, rect != nullptr ? rect->screenRect() : kFullScreen));
        }
    }
}

}  // namespace convoy::platform
