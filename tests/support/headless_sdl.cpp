#include <stdlib.h>

namespace {

// Every test runs headless, with or without a display: windows open on SDL's dummy video driver and sound
// plays to its dummy audio driver. Set before any test touches SDL.
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

}  // namespace
