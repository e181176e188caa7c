#pragma once

namespace convoy {

// A modal panel controller: the application manager closes the open one through DisableHud when another
// opens.
class IDialog {
  public:
    virtual ~IDialog() = default;
    virtual void DisableHud() = 0;
    virtual void EnableHud() = 0;

  protected:
    IDialog() = default;
    IDialog(const IDialog&) = default;
    IDialog& operator=(const IDialog&) = default;
};

}  // namespace convoy
