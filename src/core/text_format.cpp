/*
 * Fills numbered slots in one left-to-right scan: FormatText copies the text up to an opening
 * brace, asks SlotIndex for the number inside, and appends the value.
 */
#include "core/text_format.h"

#include <cstddef>

namespace convoy {
namespace {

// The position written between the braces of a slot starting at `open`, or npos when it is no slot.
std::size_t SlotIndex(std::string_view text, std::size_t open, std::size_t& close) {
    close = text.find('}', open + 1);
    // Neither an unclosed brace nor "{}" is a slot.
    if (close == std::string_view::npos || close == open + 1) return std::string_view::npos;
    std::size_t index = 0;
    for (std::size_t at = open + 1; at < close; ++at) {
        const char digit = text[at];
        if (digit < '0' || digit > '9') return std::string_view::npos;
        index = index * 10 + static_cast<std::size_t>(digit - '0');
    }
    return index;
}

}  // namespace

std::string FormatText(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string formatted;
    formatted.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', at)) {
        std::size_t close = 0;
        const std::size_t index = SlotIndex(text, open, close);
        // npos exceeds the size of the list, so this one test covers both a malformed slot and a
        // missing value. Only the brace is copied before scanning on, so "{a{0}" still gets its
        // inner slot filled.
        if (index >= values.size()) {
            formatted.append(text.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        formatted.append(text.substr(at, open - at)).append(values.begin()[index]);
        at = close + 1;
    }
    formatted.append(text.substr(at));
    return formatted;
}

}  // namespace convoy
