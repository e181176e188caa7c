#pragma once

#include <string>
#include <string_view>

namespace convoy {

// The banners' texts in the player's language, with their slots filled.
struct WaveTexts {
    WaveTexts() = delete;

    // "Wave {0} broke through!"
    static std::string WaveFailed(int levelRound);
    // "The convoy lost {0}% of its coins: -{1}", with the penalty as cash text.
    static std::string WaveLost(int percent, std::string_view penalty);
    // "Wave {0}"
    static std::string NewWave(int levelRound);
};

// Replaces "{0}", "{1}", ... in `pattern` with the values in order; a slot without a value stays as it is.
std::string FillSlots(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace convoy
