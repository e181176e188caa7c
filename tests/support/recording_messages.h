#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"

namespace convoy::testing {

// Keeps every toast the game shows and counts the rate prompts it asks for.
class RecordingMessages final : public IMessages {
  public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    void ShowRate(bool /*is_force_open*/) override { ++rates; }

    std::vector<std::string> shown;
    int rates = 0;
};

}  // namespace convoy::testing
