#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace convoy {
class ApplicationManager;
}

namespace convoy::driver {

// The script's way to raise one of the application's alerts before the screens that raise them exist:
// "level N", "no-ads", "no-park", "mission", "currency Diamonds|Coca|Cash|Ads|Lock", "rate" (the
// player-level rate check, as when the level-up panel closes), "notice" (a completed mission) or
// "update" / "update forced" (the update prompt, closable or not). Answers what was wrong with the words,
// or nothing once the alert ran.
std::optional<std::string> RunAlert(ApplicationManager& application, std::string_view words);

}  // namespace convoy::driver
