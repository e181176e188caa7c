#pragma once

#include <string_view>

namespace convoy {

// What the board asks of a cell's visual: the ghost of a lifted vehicle, the away marker, the merge
// outline, the level badge and the cell itself.
class INodeGrid {
  public:
    virtual ~INodeGrid() = default;

    virtual void EnableIconItem(int level, std::string_view key) = 0;
    virtual void DisableIconItem() = 0;
    virtual void EnableIconBack() = 0;
    virtual void DisableIconBack() = 0;
    virtual void EnableOutline(int instanceId, int level) = 0;
    virtual void DisableOutline() = 0;
    virtual void SetInfo(int instanceId, int level) = 0;
    virtual void SetState(bool isActive) = 0;
    virtual void EnableLevel(int level) = 0;
    virtual void DisableLevel() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;

  protected:
    INodeGrid() = default;
    INodeGrid(const INodeGrid&) = default;
    INodeGrid& operator=(const INodeGrid&) = default;
};

}  // namespace convoy
