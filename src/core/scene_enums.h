#pragma once

#include <string_view>

namespace convoy {

// The scenes the game can load, and the name each one is registered under.
class SceneEnums {
  public:
    SceneEnums() = delete;

    enum class SceneID : int { SceneEmpty = 0, SceneDev = 1, SceneInit = 2, SceneLoading = 3 };

    // An id outside the table names the empty scene.
    static std::string_view SceneString(SceneID id);
};

}  // namespace convoy
