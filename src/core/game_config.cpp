/*
 * Fills the version into the label's {0}, so "0.1.0" gives a text starting with "v0.1.0".
 */
#include "core/game_config.h"

#include "core/text_format.h"

namespace convoy {

std::string GameConfig::FormatVersionLabel(std::string_view version) {
    return FormatText(VersionLabel, version);
}

}  // namespace convoy
