#include "core/game_config.h"

namespace convoy {

std::string GameConfig::FormatVersionLabel(std::string_view version) {
    std::string label(VersionLabel);
    constexpr std::string_view kSlot = "{0}";
    if (const auto at = label.find(kSlot); at != std::string::npos) label.replace(at, kSlot.size(), version);
    return label;
}

}  // namespace convoy
