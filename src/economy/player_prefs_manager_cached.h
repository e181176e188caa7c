#pragma once

#include <string_view>

namespace convoy {

// The ad layer's counters and flags it asks for every frame: the same keys as PlayerPrefsManager, with
// each flag read from the store once and answered from memory afterwards.
class PlayerPrefsManagerCached {
  public:
    PlayerPrefsManagerCached() = delete;

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Only a stored 1 reads as true.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();
    // Does nothing: the ad layer shares the store with the player's save and must never wipe it.
    static void DeleteAll() {}

    // Drops every remembered flag; each engine context starts from what its store holds.
    static void ForgetCachedValues();
};

}  // namespace convoy
