#include "platform/ui/touch_areas.h"

#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"

namespace convoy::platform {
namespace {

void Collect(const SceneObject& object, std::vector<ScreenRect>& areas) {
    const auto* image = object.getComponent<UiImage>();
    const bool catches =
        object.getComponent<Button>() != nullptr || (image != nullptr && image->catchesTouches);
    // As the finger finds them: a picture without a rectangle covers the screen, a button needs one.
    if (catches) {
        if (const UiRect* rect = NearestUiRect(object)) {
            areas.push_back(rect->screenRect());
        } else if (image != nullptr) {
            areas.push_back(kFullScreen);
        }
    }
    for (const SceneObject* child : object.children()) Collect(*child, areas);
}

}  // namespace

std::vector<ScreenRect> TouchCatchingAreas(const SceneObject& root) {
    std::vector<ScreenRect> areas;
    Collect(root, areas);
    return areas;
}

}  // namespace convoy::platform
