#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace convoy {

// The localized text with every "{0}", "{1}", ... replaced by the value of that position, in one pass: a
// value is never read again as a slot, and a slot without a value stays as it is.
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> values);

inline std::string FormatText(std::string_view text, std::string_view arg0) {
    return FormatText(text, {arg0});
}

}  // namespace convoy
