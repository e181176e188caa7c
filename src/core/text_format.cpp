#include "core/text_format.h"

#include <charconv>
#include <cstddef>

namespace convoy {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = format.find('}', open);
        if (close == std::string_view::npos) break;
        std::size_t slot = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, slot);
        const bool filled = first != last && error == std::errc{} && end == last && slot < args.size();
        text.append(format.substr(at, open - at));
        if (filled) {
            text.append(*(args.begin() + slot));
        } else {
            text.append(format.substr(open, close + 1 - open));
        }
        at = close + 1;
    }
    text.append(format.substr(at));
    return text;
}

}  // namespace convoy
