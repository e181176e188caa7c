/*
 * Scopes a direction enum, with None as its zero value, inside a class that cannot be
 * instantiated.
 */
#pragma once

namespace convoy {

class DirectionEnums {
  public:
    DirectionEnums() = delete;

    enum class DirectionId : int { None = 0, Left = 1, Right = 2, Down = 3, Up = 4 };
};

}  // namespace convoy
