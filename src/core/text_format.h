#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace convoy {

// Fills the numbered slots of a text ("Reach level {0}!"): every "{k}" becomes args[k]. A slot with no
// argument is left as it is, so a text that asks for more than the caller gives still reads sensibly.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace convoy
