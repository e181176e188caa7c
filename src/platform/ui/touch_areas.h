#pragma once

#include <vector>

#include "platform/ui/ui_rect.h"

namespace convoy::platform {

class SceneObject;

// Where the interface under `root` takes the finger for itself whenever it shows: the rectangles of every
// button and every picture that catches touches, shown now or not (a button that a later level reveals
// counts already).
std::vector<ScreenRect> TouchCatchingAreas(const SceneObject& root);

}  // namespace convoy::platform
