/*
 * Fills a text's slots in one pass from left to right.
 */
#include "ui/text_format.h"

namespace convoy {

std::string FormatText(std::string_view text, std::string_view arg0) {
    constexpr std::string_view kSlot = "{0}";
    std::string formatted;
    formatted.reserve(text.size() + arg0.size());
    for (std::size_t at = 0;;) {
        const std::size_t slot = text.find(kSlot, at);
        if (slot == std::string_view::npos) {
            formatted.append(text.substr(at));
            return formatted;
        }
        formatted.append(text.substr(at, slot - at)).append(arg0);
        // The search goes on behind the slot in the source text, so a "{0}" inside the argument is
        // copied as it is and never filled again.
        at = slot + kSlot.size();
    }
}

}  // namespace convoy
