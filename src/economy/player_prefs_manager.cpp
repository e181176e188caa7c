/*
 * Passes typed reads and writes through to the shared preference store, with each key first
 * rewritten into a separate key space. Integers, floats and text go to the store's own calls;
 * flags travel as integers, doubles and instants as text that is parsed again on the way out.
 * Nothing is remembered here, so every read reflects what the store holds at that moment. Writes
 * reach the store at once, and Save is a separate call left to the caller.
 */
#include "economy/player_prefs_manager.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "economy/decimal_text.h"
#include "platform/date_time.h"
#include "platform/services.h"

namespace convoy {
namespace {

using platform::Prefs;

constexpr std::string_view kPrefix = "_";
constexpr std::string_view kDateTimeSuffix = "_dt";

// The suffix goes on before the prefix, so key "ad" ends up as "__ad_dt". HasKey and DeleteKey add
// no suffix: to reach a stored instant they must be given "ad_dt".
std::string DateTimeKey(std::string_view key) {
    return PlayerPrefsManager::PrefixedKey(std::string(key) + std::string(kDateTimeSuffix));
}

// Tick counts name instants from 0001-01-01 to the last tick of 9999-12-31; nothing else is a date.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Accepts a text only when all of it is one decimal number within the tick range. from_chars stops
// at the first character that is no digit, so "12x" parses as 12 but leaves end short of last and
// is refused; a number too large for 64 bits sets error instead.
std::optional<platform::UtcTime> ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, ticks);
    if (text.empty() || error != std::errc{} || end != last || ticks < 0 || ticks > kMaxTicks) {
        return std::nullopt;
    }
    return platform::FromTickCount(ticks);
}

}  // namespace

// The second underscore is added here, not held in kPrefix; changing either one would orphan every
// value already stored under the old keys.
std::string PlayerPrefsManager::PrefixedKey(std::string_view key) {
    std::string prefixed;
    prefixed.reserve(kPrefix.size() + 1 + key.size());
    prefixed.append(kPrefix).append("_").append(key);
    return prefixed;
}

void PlayerPrefsManager::SetInt(std::string_view key, int value) { Prefs().setInt(PrefixedKey(key), value); }
int PlayerPrefsManager::GetInt(std::string_view key, int defaultValue) {
    return Prefs().getInt(PrefixedKey(key), defaultValue);
}

void PlayerPrefsManager::SetString(std::string_view key, std::string_view value) {
    Prefs().setString(PrefixedKey(key), value);
}
std::string PlayerPrefsManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs().getString(PrefixedKey(key), defaultValue);
}

void PlayerPrefsManager::SetFloat(std::string_view key, float value) {
    Prefs().setFloat(PrefixedKey(key), value);
}
float PlayerPrefsManager::GetFloat(std::string_view key, float defaultValue) {
    return Prefs().getFloat(PrefixedKey(key), defaultValue);
}

void PlayerPrefsManager::SetDouble(std::string_view key, double value) {
    Prefs().setString(PrefixedKey(key), FormatDecimal(value));
}
double PlayerPrefsManager::GetDouble(std::string_view key, double defaultValue) {
    // A text that ParseDecimal refuses gives defaultValue, so a damaged number reads like an
    // absent one.
    return ParseDecimal(Prefs().getString(PrefixedKey(key))).value_or(defaultValue);
}

void PlayerPrefsManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
bool PlayerPrefsManager::GetBool(std::string_view key, bool defaultValue) {
    const std::string prefixed = PrefixedKey(key);
    const platform::PreferenceStore& prefs = Prefs();
    // The key is checked first so that defaultValue answers only for a missing key. A stored 2
    // reads as false even when the default is true.
    if (!prefs.hasKey(prefixed)) return defaultValue;
    return prefs.getInt(prefixed) == 1;
}

void PlayerPrefsManager::SetDateTime(std::string_view key, platform::UtcTime dt) {
    Prefs().setString(DateTimeKey(key), std::to_string(platform::ToTickCount(dt)));
}
platform::UtcTime PlayerPrefsManager::GetDateTime(std::string_view key) {
    // The clock is read on each call and the result is not stored, so a missing key gives a later
    // instant each time it is asked for.
    return GetDateTime(key, platform::UtcNow());
}
platform::UtcTime PlayerPrefsManager::GetDateTime(std::string_view key, platform::UtcTime dtDefault) {
    return ParseTicks(Prefs().getString(DateTimeKey(key))).value_or(dtDefault);
}

bool PlayerPrefsManager::HasKey(std::string_view key) { return Prefs().hasKey(PrefixedKey(key)); }
void PlayerPrefsManager::DeleteKey(std::string_view key) { Prefs().deleteKey(PrefixedKey(key)); }
void PlayerPrefsManager::Save() { Prefs().save(); }

}  // namespace convoy
