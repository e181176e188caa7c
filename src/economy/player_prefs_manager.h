#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace convoy {

// Typed access to the store for the advertising layer, under its own key prefix: key K is stored as
// "__" + K, so nothing the ad layer writes can clash with the player's save.
class PlayerPrefsManager {
  public:
    PlayerPrefsManager() = delete;

    static std::string PrefixedKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Doubles are kept as text; a text that does not read as a number answers the default.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    // Stored as 0/1; only a stored 1 reads as true.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    // Stored under K + "_dt" as the decimal tick count. A missing or unreadable count answers the
    // default, which is the current UTC time when none is given.
    static void SetDateTime(std::string_view key, platform::UtcTime dt);
    static platform::UtcTime GetDateTime(std::string_view key);
    static platform::UtcTime GetDateTime(std::string_view key, platform::UtcTime dtDefault);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Asks the store to make everything written so far durable now.
    static void Save();
    // Does nothing: the ad layer shares the store with the player's save and must never wipe it.
    static void DeleteAll() {}
};

}  // namespace convoy
