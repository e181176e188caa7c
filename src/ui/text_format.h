#pragma once

#include <string>
#include <string_view>

namespace convoy {

// The localized text with every "{0}" replaced by the argument.
std::string FormatText(std::string_view text, std::string_view arg0);

}  // namespace convoy
