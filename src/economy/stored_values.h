#pragma once

#include <limits>
#include <string_view>

#include "platform/preference_store.h"

namespace convoy {

// Moves a stored value that cannot be used as it is to key + "_unreadable" and puts `replacement` in its
// place, with one log line saying why, so the player's data is kept for a look later and every later
// run reads a sound value.
void SetAsideStored(std::string_view key, platform::PrefValue unusable, platform::PrefValue replacement,
                    std::string_view why);

// The whole number under key, `fallback` when missing. A value of another type is set aside and the
// fallback loaded; a number outside [low, high] is set aside and the nearest bound loaded.
int ReadStoredInt(std::string_view key, int fallback, int low = 0,
                  int high = std::numeric_limits<int>::max());

}  // namespace convoy
