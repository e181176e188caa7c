#pragma once

#include "platform/url_opener.h"

namespace convoy::platform::sdl {

// Hands the address to the desktop, which opens it in the player's browser.
class SdlUrlOpener final : public UrlOpener {
  public:
    bool open(std::string_view url) override;
};

}  // namespace convoy::platform::sdl
