#pragma once

#include <string_view>

namespace convoy {

// Scene tags the trigger contacts look for.
class TagEnums {
  public:
    TagEnums() = delete;

    enum class TagId : int { Enemy = 0, DeathBox = 1 };

    static constexpr std::string_view GetKey(TagId id) {
        return id == TagId::DeathBox ? "DeathBox" : "Enemy";
    }
};

}  // namespace convoy
