#pragma once

#include <cstdint>

namespace convoy {

// The update prompt for `version`: updating opens the store page; closing (when `canClose`) keeps the
// version, so that it is not offered again. What the player does reaches the analytics.
void ShowUpdatePrompt(std::int64_t version, bool canClose);

}  // namespace convoy
