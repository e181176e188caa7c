#pragma once

namespace convoy {

// The board as the economy's panels and level-ups reach it. Never deleted through this view.
class IBoard {
  public:
    // Input off while a panel is open, and on again when it closes.
    virtual void EnableTouch() = 0;
    virtual void DisableTouch() = 0;
    // After a level up: the level's base vehicles and cells, then the free cells among them.
    virtual void InstanceBase() = 0;
    virtual void UpdateFreeList() = 0;

  protected:
    ~IBoard() = default;
};

}  // namespace convoy
