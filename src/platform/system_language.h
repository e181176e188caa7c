#pragma once

#include <string>

#include "platform/profile.h"

namespace convoy::platform {

// The two-letter language of the desktop's locale, lower case: the first set one of $LC_ALL,
// $LC_MESSAGES and $LANG ("de_DE.UTF-8" reads "de"). Empty for the plain "C" or "POSIX" locale, or when none
// is set.
std::string SystemLanguage(const EnvironmentLookup& environment = ProcessEnvironment);

}  // namespace convoy::platform
