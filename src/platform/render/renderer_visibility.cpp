/*
 * Compares each watched sprite's on-screen state with the one last reported and calls the listener
 * on a change. Listeners may edit the watch list from inside those calls, so during a pass removal
 * merely blanks the listener pointer, and the blanked entries are swept out once the pass ends.
 */
#include "platform/render/renderer_visibility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/render/sprite_renderer.h"

namespace convoy::platform {

bool OnScreen(const SpriteRenderer& sprite, const Camera2D& camera) {
    const Transform& at = sprite.transform();
    const Vector3 scale = at.lossyScale();
    const Vec2 size =
        camera.worldSizeToScreen({std::abs(sprite.size.x * scale.x), std::abs(sprite.size.y * scale.y)});
    // A turned picture covers the box around its turned corners.
    const float radians = at.rotation() * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::abs(std::cos(radians));
    const float sine = std::abs(std::sin(radians));
    // A 100 by 40 sprite turned 90 degrees has cosine 0 and sine 1, giving a half width of 20 and
    // a half height of 50.
    const float halfWidth = 0.5f * (size.x * cosine + size.y * sine);
    const float halfHeight = 0.5f * (size.x * sine + size.y * cosine);
    const Vector3 world = at.position();
    const Vec2 centre = camera.worldToScreen({world.x, world.y});
    // Touching the screen's edge from outside shows nothing of it.
    return centre.x + halfWidth > 0.0f && centre.x - halfWidth < static_cast<float>(kLogicalWidth) &&
           centre.y + halfHeight > 0.0f && centre.y - halfHeight < static_cast<float>(kLogicalHeight);
}

void RendererVisibility::watch(ObjectRef<const SpriteRenderer> sprite, VisibilityListener& listener) {
    // Dropping the old entry first keeps one entry per listener. During a pass the new entry is
    // appended and still checked in that pass.
    unwatch(listener);
    watches_.push_back({std::move(sprite), &listener, false});
}

void RendererVisibility::unwatch(const VisibilityListener& listener) {
    for (Watch& entry : watches_) {
        if (entry.listener == &listener) entry.listener = nullptr;
    }
    // Erasing mid-pass would shift later entries under the index in report and skip one.
    if (!reporting_) std::erase_if(watches_, [](const Watch& entry) { return entry.listener == nullptr; });
}

bool RendererVisibility::watching(const VisibilityListener& listener) const {
    return std::ranges::any_of(watches_,
                               [&listener](const Watch& entry) { return entry.listener == &listener; });
}

void RendererVisibility::report(const Engine& engine) {
    if (watches_.empty()) return;
    const Camera2D camera = MainCamera(engine);
    reporting_ = true;
    // By index: a listener may add watches, which can move the list.
    for (std::size_t i = 0; i < watches_.size(); ++i) {
        if (watches_[i].listener == nullptr) continue;
        const SpriteRenderer* sprite = watches_[i].sprite.get();
        // A null sprite counts as unseen, so its listener still hears it leave if it had been
        // visible.
        const bool seen = sprite != nullptr && sprite->isActiveAndEnabled() && OnScreen(*sprite, camera);
        if (seen == watches_[i].seen) continue;
        watches_[i].seen = seen;
        // Refers to the listener, not to its entry, because a callback that grows watches_ can
        // move the entries.
        VisibilityListener& listener = *watches_[i].listener;
        if (seen) {
            listener.onBecameVisible();
        } else {
            listener.onBecameInvisible();
        }
    }
    reporting_ = false;
    std::erase_if(watches_, [](const Watch& entry) { return entry.listener == nullptr; });
}

}  // namespace convoy::platform
