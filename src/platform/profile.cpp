/*
 * Works out the profile and cache directories from the command line and an environment lookup
 * passed in by the caller. It only builds paths: nothing is created or checked on disk here.
 */
#include "platform/profile.h"

#include <cstdlib>

namespace convoy::platform {
namespace {

std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, std::string_view name) {
    auto value = environment(name);
    if (value && value->empty()) return {};
    return value;
}

}  // namespace

std::optional<std::filesystem::path> ResolveProfileDir(std::string_view commandLineDir,
                                                       const EnvironmentLookup& environment) {
    // Taken as given, so a relative directory is accepted here and in CONVOY_PROFILE, unlike in
    // the XDG variables.
    if (!commandLineDir.empty()) return std::filesystem::path(commandLineDir);
    if (auto dir = NonEmpty(environment, "CONVOY_PROFILE")) return std::filesystem::path(*dir);
    if (auto dataHome = NonEmpty(environment, "XDG_DATA_HOME")) {
        const std::filesystem::path base(*dataHome);
        // A relative base falls through to HOME instead of ending the search: XDG_DATA_HOME=data
        // with HOME=/home/p gives /home/p/.local/share/convoy.
        if (base.is_absolute()) return base / "convoy";
    }
    if (auto home = NonEmpty(environment, "HOME"))
        return std::filesystem::path(*home) / ".local/share/convoy";
    return {};
}

std::optional<std::filesystem::path> ResolveCacheDir(const EnvironmentLookup& environment) {
    if (auto cacheHome = NonEmpty(environment, "XDG_CACHE_HOME")) {
        const std::filesystem::path base(*cacheHome);
        if (base.is_absolute()) return base / "convoy";
    }
    if (auto home = NonEmpty(environment, "HOME")) return std::filesystem::path(*home) / ".cache/convoy";
    return {};
}

std::optional<std::string> ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated name.
    const char* value = std::getenv(std::string(name).c_str());
    // An unset variable must be caught before the copy, as a std::string cannot be built from a
    // null pointer. A variable set to nothing still comes back as an empty string.
    if (!value) return {};
    return std::string(value);
}

}  // namespace convoy::platform
