#pragma once

#include <string>
#include <vector>

namespace convoy::platform {
class Engine;
}

namespace convoy::driver {

// The game's components a frame updates, in the order the update and late-update passes reach them: one
// line a kind, with a count where several of one kind follow each other ("NodeGridComponent x20"). The
// engine's own components (pictures, texts, colliders) are left out.
std::vector<std::string> FrameOrder(const platform::Engine& engine);

}  // namespace convoy::driver
