#pragma once

#include <string>

namespace convoy::platform::sdl {

// Shows a modal error box with one line and an OK button. False when no box could be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace convoy::platform::sdl
