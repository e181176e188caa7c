/*
 * Builds the wave banner texts by putting the numbers, as decimal text, into the patterns held by
 * ApplicationLanguage; in the lost-wave text the percentage must come before the penalty.
 */
#include "combat/wave_texts.h"

#include "core/application_language.h"
#include "core/text_format.h"

namespace convoy {

std::string WaveTexts::WaveFailed(int levelRound) {
    return FormatText(ApplicationLanguage::Text_description_wave_failed, {std::to_string(levelRound)});
}

std::string WaveTexts::WaveLost(int percent, std::string_view penalty) {
    return FormatText(ApplicationLanguage::Text_description_wave_lost, {std::to_string(percent), penalty});
}

std::string WaveTexts::NewWave(int levelRound) {
    return FormatText(ApplicationLanguage::Text_description_new_wave, {std::to_string(levelRound)});
}

}  // namespace convoy
