/*
 * Checks how the profile and cache directories are chosen from the command line and the
 * environment. Each table row holds a made-up environment, which a lookup function serves in place
 * of the real one, so the results do not depend on the machine. Sources are tried in a fixed
 * order, unusable values fall through to the next, and no usable source gives no directory.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <map>

namespace convoy::platform {
namespace {

struct ProfileCase {
    const char* why;
    const char* commandLine;
    // The transparent comparator lets the lookup search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> environment;
    std::optional<std::filesystem::path> want;
};

const ProfileCase kProfiles[] = {
    {"the command line wins over everything",
     "/tmp/p",
     {{"CONVOY_PROFILE", "/c"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
     "/tmp/p"},
    {"a relative command-line directory is kept as given", "profiles/one", {{"HOME", "/h"}}, "profiles/one"},
    {"CONVOY_PROFILE comes next",
     "",
     {{"CONVOY_PROFILE", "/c"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
     "/c"},
    {"then the desktop's data home", "", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/convoy"},
    {"then the home directory", "", {{"HOME", "/home/ann"}}, "/home/ann/.local/share/convoy"},
    {"empty variables count as unset",
     "",
     {{"CONVOY_PROFILE", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
     "/h/.local/share/convoy"},
    {"a relative data home is ignored",
     "",
     {{"XDG_DATA_HOME", "data"}, {"HOME", "/h"}},
     "/h/.local/share/convoy"},
    {"nothing to go on keeps no profile", "", {}, std::nullopt},
};

// The returned function keeps a reference to the row, so the row must outlive it; the tables here
// last for the whole run.
EnvironmentLookup LookupIn(const ProfileCase& c) {
    return [&c](std::string_view name) -> std::optional<std::string> {
        auto it = c.environment.find(name);
        if (it == c.environment.end()) return std::nullopt;
        // A variable set to nothing comes back as an empty string, not as missing, so the resolver
        // itself has to treat the two alike.
        return it->second;
    };
}

TEST(ResolveProfileDir, PicksTheFirstSourceThatApplies) {
    for (const auto& c : kProfiles) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ResolveProfileDir(c.commandLine, LookupIn(c)), c.want);
    }
}

// These rows leave the command line empty because the cache lookup takes only the environment.
const ProfileCase kCaches[] = {
    {"the desktop's cache home first", "", {{"XDG_CACHE_HOME", "/x"}, {"HOME", "/h"}}, "/x/convoy"},
    {"then the home directory", "", {{"HOME", "/home/ann"}}, "/home/ann/.cache/convoy"},
    {"an empty or relative cache home is ignored",
     "",
     {{"XDG_CACHE_HOME", "c"}, {"HOME", "/h"}},
     "/h/.cache/convoy"},
    {"the profile's place does not count",
     "",
     {{"CONVOY_PROFILE", "/c"}, {"XDG_CACHE_HOME", ""}},
     std::nullopt},
};

TEST(ResolveCacheDir, PicksTheFirstSourceThatApplies) {
    for (const auto& c : kCaches) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ResolveCacheDir(LookupIn(c)), c.want);
    }
}

}  // namespace
}  // namespace convoy::platform
