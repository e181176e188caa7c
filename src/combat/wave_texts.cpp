#include "combat/wave_texts.h"

#include "ui/application_language.h"

namespace convoy {

std::string FillSlots(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text(pattern);
    std::size_t slot = 0;
    for (std::string_view value : values) {
        const std::string marker = "{" + std::to_string(slot++) + "}";
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + value.size())) {
            text.replace(at, marker.size(), value);
        }
    }
    return text;
}

std::string WaveTexts::WaveFailed(int levelRound) {
    return FillSlots(ApplicationLanguage::Text_description_wave_failed, {std::to_string(levelRound)});
}

std::string WaveTexts::WaveLost(int percent, std::string_view penalty) {
    return FillSlots(ApplicationLanguage::Text_description_wave_lost, {std::to_string(percent), penalty});
}

std::string WaveTexts::NewWave(int levelRound) {
    return FillSlots(ApplicationLanguage::Text_description_new_wave, {std::to_string(levelRound)});
}

}  // namespace convoy
