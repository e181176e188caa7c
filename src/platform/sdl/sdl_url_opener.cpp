/*
 * Passes an address to SDL_OpenURL and logs a refusal.
 */
#include "platform/sdl/sdl_url_opener.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <string>

#include "platform/log.h"

namespace convoy::platform::sdl {

bool SdlUrlOpener::open(std::string_view url) {
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("cannot open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace convoy::platform::sdl
