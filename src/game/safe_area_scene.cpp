/*
 * Keeps the interface clear of the display's cut-outs and covers the cut-outs with black strips.
 * KeepInterfaceSafe goes through the rects laid out directly on the screen, gives each one that
 * needs it a component that shifts it, and applies that component. The strips are fitted last.
 * Components and strips from an earlier run are found and reused, so the pass can be repeated
 * whenever the display changes.
 */
#include "game/safe_area_scene.h"

#include "platform/engine.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "ui/safe_zone_mover.h"

namespace convoy {
namespace {

// A rect inside another one moves with it, so shifting both would move the inner one twice.
bool LaidOutOnScreen(const platform::SceneObject& object) {
    return object.parent() == nullptr || platform::NearestUiRect(*object.parent()) == nullptr;
}

bool FillsScreen(const platform::UiRect& rect) {
    return rect.anchorMin == platform::Vec2{0.0f, 0.0f} && rect.anchorMax == platform::Vec2{1.0f, 1.0f};
}

// An anchor of 1 is the top edge and 0 the bottom, so a bar whose lower anchor is above one half
// belongs to the top.
bool IsTopBar(const platform::UiRect& rect) { return SafeZoneMover::IsBar(rect) && rect.anchorMin.y > 0.5f; }

bool IsAnchoredToTop(const platform::UiRect& rect) {
    return rect.anchorMin.y == 1.0f && rect.anchorMax.y == 1.0f;
}

// Only the strips' root carries the component, so the walk goes up through the parents to
// recognise the strips too. Otherwise they would be pushed out of the very areas they cover.
bool IsCutOut(const platform::SceneObject& object) {
    for (const platform::SceneObject* at = &object; at != nullptr; at = at->parent())
        if (at->getComponent<SimulatedCutOuts>() != nullptr) return true;
    return false;
}

SimulatedCutOuts& CutOuts(platform::Engine& engine) {
    if (auto* made = engine.findObjectOfType<SimulatedCutOuts>(platform::FindMode::IncludeInactive))
        return *made;
    platform::SceneObject& root = engine.createObject(SimulatedCutOuts::ObjectName);
    root.addComponent<platform::UiRect>().stretchToParent();
    // Both strips start with no height; Fit gives them their real one.
    for (const auto& [name, edge] : {std::pair{"Top", 1.0f}, std::pair{"Bottom", 0.0f}})
        platform::layout::Plain(platform::layout::Strip(root, name, edge, 0.0f), platform::kBlack, false);
    return root.addComponent<SimulatedCutOuts>();
}

}  // namespace

void SimulatedCutOuts::Fit() {
    const platform::ScreenRect safe = platform::SafeArea();
    const float top = safe.top;
    // What lies below the safe area: on a screen 1000 high with a safe area from 40 and 940 high,
    // the top strip gets 40 and the bottom one 20.
    const float bottom = platform::kFullScreen.height - safe.top - safe.height;
    for (platform::SceneObject* strip : sceneObject().children()) {
        auto* rect = strip->getComponent<platform::UiRect>();
        if (rect == nullptr) continue;
        rect->size.y = rect->anchorMin.y > 0.5f ? top : bottom;
        // An edge without a cut-out has a strip of no height, which is switched off.
        strip->setActive(rect->size.y > 0.0f);
    }
}

void KeepInterfaceSafe(platform::Engine& engine) {
    for (platform::UiRect* rect :
         engine.findObjectsOfType<platform::UiRect>(platform::FindMode::IncludeInactive)) {
        platform::SceneObject& object = rect->sceneObject();
        if (!LaidOutOnScreen(object) || IsCutOut(object)) continue;
        // Elements pinned to the top edge get the lighter TopSafeArea, while bars pinned there go
        // on to the mover below.
        if (IsAnchoredToTop(*rect) && !IsTopBar(*rect)) {
            auto* top = object.getComponent<TopSafeArea>();
            if (top == nullptr) top = &object.addComponent<TopSafeArea>();
            top->Apply();
            continue;
        }
        // A panel aligned before no longer fills the screen: its mover marks it.
        auto* mover = object.getComponent<SafeZoneMover>();
        // Without a mover, only full-screen panels and bars are given one; other elements, such as
        // a centred window, stay where they are.
        if (mover == nullptr) {
            if (!FillsScreen(*rect) && !SafeZoneMover::IsBar(*rect)) continue;
            mover = &object.addComponent<SafeZoneMover>();
        }
        mover->Align();
    }
    const platform::ScreenRect safe = platform::SafeArea();
    const bool cutOut = safe.height < platform::kFullScreen.height;
    auto* shown = engine.findObjectOfType<SimulatedCutOuts>(platform::FindMode::IncludeInactive);
    // Strips are first made when the safe area is shorter than the screen. Once made they are
    // fitted on every pass, so they shrink away when the cut-outs are gone.
    if (cutOut || shown != nullptr) CutOuts(engine).Fit();
}

}  // namespace convoy
