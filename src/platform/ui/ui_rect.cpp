/*
 * Turns anchors, pivot, offset and local scale into a rectangle on the logical screen. place()
 * recurses to the nearest UiRect above, starts from the full screen where there is none, and works
 * back down. Ancestors without a UiRect are skipped, so their scale has no effect here. Nothing is
 * cached: each query walks the chain again.
 */
#include "platform/ui/ui_rect.h"

#include "platform/scene_object.h"

namespace convoy::platform {
namespace {

// Starts at the parent, since starting at the object itself would find its own UiRect and make
// place() recurse forever.
const UiRect* UiRectAbove(const SceneObject& object) {
    return object.parent() == nullptr ? nullptr : NearestUiRect(*object.parent());
}

}  // namespace

const UiRect* NearestUiRect(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
        if (const auto* rect = at->getComponent<UiRect>()) return rect;
    }
    return nullptr;
}

UiRect::Placement UiRect::place() const {
    Placement parent{kFullScreen, {1.0f, 1.0f}, {kFullScreen.width, kFullScreen.height}};
    if (const UiRect* above = UiRectAbove(sceneObject())) parent = above->place();
    // Lay out in the parent's unscaled frame, then let the parent's scale carry the result.
    const Vec2 parentSize = parent.layoutSize;
    const float stretchX = (anchorMax.x - anchorMin.x) * parentSize.x;
    const float stretchY = (anchorMax.y - anchorMin.y) * parentSize.y;
    const Vec2 own{stretchX + size.x, stretchY + size.y};
    // The pivot's place measured from the parent's bottom left, y up.
    const float anchorX = (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parentSize.x;
    const float anchorY = (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parentSize.y;
    const Vec2 pivotAt{anchorX + anchoredPosition.x, anchorY + anchoredPosition.y};

    const auto local = transform().localScale();
    const Vec2 scaled{own.x * local.x, own.y * local.y};
    const float left = pivotAt.x - pivot.x * scaled.x;
    const float bottom = pivotAt.y - pivot.y * scaled.y;
    // Flips y up to y down: in a parent 200 high, an element 50 high with its bottom at 30 gets
    // top 120.
    const float top = parentSize.y - (bottom + scaled.y);

    Placement placed;
    // Kept unscaled because children multiply by placed.scale themselves; a scaled size would
    // count it twice.
    placed.layoutSize = own;
    placed.scale = {parent.scale.x * local.x, parent.scale.y * local.y};
    placed.rect = {parent.rect.left + left * parent.scale.x, parent.rect.top + top * parent.scale.y,
                   scaled.x * parent.scale.x, scaled.y * parent.scale.y};
    return placed;
}

ScreenRect UiRect::screenRect() const { return place().rect; }

Vec2 UiRect::screenScale() const { return place().scale; }

}  // namespace convoy::platform
