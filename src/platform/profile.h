#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace convoy::platform {

// Reads one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The directory that holds the player's profile: the directory given on the command line, else
// $CONVOY_PROFILE, else $XDG_DATA_HOME/convoy, else $HOME/.local/share/convoy. Empty values count as unset
// and a relative $XDG_DATA_HOME is ignored, as desktops expect. Nothing when none of them applies: the run
// then keeps no profile.
std::optional<std::filesystem::path> ResolveProfileDir(std::string_view commandLineDir,
                                                       const EnvironmentLookup& environment);

// Where the game keeps what it can make again (rasterised pictures): $XDG_CACHE_HOME/convoy, else
// $HOME/.cache/convoy; nothing when neither applies.
std::optional<std::filesystem::path> ResolveCacheDir(const EnvironmentLookup& environment);

// The lookup of this process's own environment.
std::optional<std::string> ProcessEnvironment(std::string_view name);

}  // namespace convoy::platform
