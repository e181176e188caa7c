#pragma once

namespace convoy {

// The panel a level up opens. Never deleted through this view.
class ILevelUpPanel {
  public:
    virtual void Init(int level) = 0;

  protected:
    ~ILevelUpPanel() = default;
};

}  // namespace convoy
