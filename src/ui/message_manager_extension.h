#pragma once

#include <string_view>

namespace convoy {

// The one-line entry for a toast from anywhere in the game; nothing happens without a message manager.
class MessageManagerExtension {
  public:
    MessageManagerExtension() = delete;

    static void ShowMessage(std::string_view message);
};

}  // namespace convoy
