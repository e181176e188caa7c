/*
 * Shows the box through SDL with no parent window, and turns SDL's zero for success into true.
 */
#include "platform/sdl/message_box.h"

#include <SDL2/SDL.h>

namespace convoy::platform::sdl {

bool ShowErrorBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace convoy::platform::sdl
