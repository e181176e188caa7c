/*
 * Reads whole numbers from the preference store and repairs the ones that cannot be used. A
 * missing key gives the fallback and writes nothing; a value of the wrong type or out of range
 * goes through SetAsideStored, which keeps the old value under a second key, stores the
 * replacement and logs both.
 */
#include "economy/stored_values.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/player_data_keys.h"
#include "platform/log.h"
#include "platform/services.h"

namespace convoy {
namespace {

std::string Shown(const platform::PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) return std::to_string(*real);
    return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace

void SetAsideStored(std::string_view key, platform::PrefValue unusable, platform::PrefValue replacement,
                    std::string_view why) {
    const std::string backupKey = std::string(key) + std::string(kUnreadableSuffix);
    const std::string loaded = Shown(replacement);
    platform::PreferenceStore& prefs = platform::Prefs();
    {
        // The batch covers both writes, and the backup comes first, so the old value is put under
        // its new key before its own key is overwritten. The text for the log was made earlier
        // because both values are moved from here.
        const platform::PreferenceBatch batch(prefs);
        prefs.set(backupKey, std::move(unusable));
        prefs.set(key, std::move(replacement));
    }
    platform::LogWarning("PlayerData: \"" + std::string(key) + "\" " + std::string(why) +
                         "; kept it under \"" + backupKey + "\" and loaded " + loaded);
}

int ReadStoredInt(std::string_view key, int fallback, int low, int high) {
    const platform::PrefValue* stored = platform::Prefs().find(key);
    if (stored == nullptr) return fallback;
    const int* number = std::get_if<int>(stored);
    if (number == nullptr) {
        SetAsideStored(key, *stored, fallback, "could not be read");
        return fallback;
    }
    if (*number >= low && *number <= high) return *number;
    // With bounds 0..5 a stored 9 becomes 5 and the log says "holds 9, outside 0..5". When high is
    // the largest int the upper bound is left out of the text, as in "outside 0..".
    const int bounded = std::clamp(*number, low, high);
    SetAsideStored(key, *stored, bounded,
                   "holds " + std::to_string(*number) + ", outside " + std::to_string(low) + ".." +
                       (high == std::numeric_limits<int>::max() ? std::string() : std::to_string(high)));
    return bounded;
}

}  // namespace convoy
