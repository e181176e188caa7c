#pragma once

#include <string>
#include <string_view>

#include "board/i_node_grid.h"
#include "board/node_component.h"
#include "economy/item_node_image.h"
#include "economy/number_icon.h"

namespace convoy {

// A cell of the board as the player sees it. Its parts are child objects, found by name: the ghost of a
// lifted vehicle, the away marker, the merge outline, the lock marker and the level badge. Each part shows
// while its object is active; the ghost and the badge carry their level's picture in their sprites (the
// ghost is the vehicle's own picture, drawn white at 40 % opacity).
class NodeGridComponent : public platform::ComponentOf<NodeGridComponent, NodeComponent>, public INodeGrid {
  public:
    static constexpr std::string_view IconItemPart = "IconItem";
    static constexpr std::string_view IconBackPart = "IconBack";
    static constexpr std::string_view OutlinePart = "OutlineSelect";
    static constexpr std::string_view LockPart = "Lock";
    static constexpr std::string_view LevelPart = "Level";

    // Without tables (none given, no GameData) the ghost and the badge show no picture.
    NodeGridComponent(const ItemNodeImage* itemNodeImage = nullptr, const NumberIcon* numberIcon = nullptr)
        : itemNodeImage_(itemNodeImage), numberIcon_(numberIcon) {}
    NodeGridComponent(const NodeGridComponent& other)
        : ComponentOf(other),
          INodeGrid(other),
          itemNodeImage_(other.itemNodeImage_),
          numberIcon_(other.numberIcon_) {}

    void EnableIconItem(int level, std::string_view key) override;
    void DisableIconItem() override;
    void EnableIconBack() override;
    void DisableIconBack() override;
    void EnableOutline(int instanceId, int level) override;
    void DisableOutline() override;
    void SetInfo(int instanceId, int level) override;
    void SetState(bool isActive) override { isActive_ = isActive; }
    void EnableLevel(int level) override;
    void DisableLevel() override;
    void Enable() override { sceneObject().setActive(true); }
    void Disable() override { sceneObject().setActive(false); }

    // A cell the player's level does not open yet, inside the rows in use: padlocked and faint.
    void SetLocked(bool locked);

    bool IsShown() const { return sceneObject().activeSelf(); }
    bool IsPartShown(std::string_view part) const;
    // The picture a part draws; empty for a part without a sprite or a level without a picture.
    const std::string& PartPicture(std::string_view part) const;
    int InstanceId() const { return instanceId_; }
    int Level() const { return level_; }
    bool IsBusyCell() const { return isBusy_; }
    bool IsActiveCell() const { return isActive_; }

  protected:
    void awake() override;

  private:
    platform::SceneObject* Part(std::string_view name) const;
    void ShowPart(std::string_view name, bool shown) const;
    // Shows the part with the picture (none: no picture).
    void ShowPartPicture(std::string_view name, const std::string* picture) const;

    const ItemNodeImage* itemNodeImage_;
    int instanceId_ = -1;
    int level_ = -1;
    bool isBusy_ = false;
    bool isActive_ = false;
    const NumberIcon* numberIcon_;
};

}  // namespace convoy
