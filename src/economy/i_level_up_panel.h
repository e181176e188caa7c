#pragma once

namespace convoy {

// The panel a level up opens. Never deleted through this view.
class ILevelUpPanel {
  public:
    virtual void Init(int level) = 0;
    // A level up has asked for the panel and it waits for the open dialog to close.
    virtual bool IsWaitingToOpen() const = 0;

  protected:
    ~ILevelUpPanel() = default;
};

}  // namespace convoy
