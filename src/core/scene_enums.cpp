/*
 * Maps scene ids to names by using the enum's value as the table index, so both must keep the same
 * order.
 */
#include "core/scene_enums.h"

#include <array>

namespace convoy {
namespace {

constexpr std::array<std::string_view, 4> kSceneNames{"Scene-Empty", "Scene-Dev", "Scene-Init",
                                                      "Scene-Loading"};

}  // namespace

std::string_view SceneEnums::SceneString(SceneID id) {
    // A negative id converts to a huge index, so the single upper-bound test catches it: -1 gives
    // "Scene-Empty".
    const auto index = static_cast<std::size_t>(id);
    return index < kSceneNames.size() ? kSceneNames[index] : kSceneNames[0];
}

}  // namespace convoy
