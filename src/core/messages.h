#pragma once

#include <string_view>

namespace convoy {

// Where the application manager's short messages and the rate prompt go; the message manager implements
// it in the game scene.
class IMessages {
  public:
    virtual ~IMessages() = default;
    // A short toast with its text.
    virtual void ShowMessage(std::string_view text) = 0;
    virtual void ShowRate(bool is_force_open) = 0;

  protected:
    IMessages() = default;
    IMessages(const IMessages&) = default;
    IMessages& operator=(const IMessages&) = default;
};

}  // namespace convoy
