/*
 * Answers both group questions with one walk from the object itself up through its parents,
 * stopping at the first enabled group that refuses.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene_object.h"

namespace convoy::platform {
namespace {

template <class Test>
bool EveryGroupAbove(const SceneObject& object, Test test) {
    for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
        const auto* group = at->getComponent<CanvasGroup>();
        // A disabled group has no say, and a chain without groups passes, so an object needs no
        // group to be usable.
        if (group != nullptr && group->enabled() && !test(*group)) return false;
    }
    return true;
}

}  // namespace

bool InteractableThroughGroups(const SceneObject& object) {
    return EveryGroupAbove(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool BlocksTouchesThroughGroups(const SceneObject& object) {
    return EveryGroupAbove(object, [](const CanvasGroup& group) { return group.blocksTouches; });
}

}  // namespace convoy::platform
