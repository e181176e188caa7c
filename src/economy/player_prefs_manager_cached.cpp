#include "economy/player_prefs_manager_cached.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "economy/player_prefs_manager.h"
#include "platform/preference_store.h"

namespace convoy {
namespace {

// What the store said about each flag asked for: its value, or nothing when the key was missing (the
// caller's default answers then, whichever default it passes).
using FlagCache = std::unordered_map<std::string, std::optional<bool>, platform::StringHash, std::equal_to<>>;

FlagCache& Flags() {
    static FlagCache flags;
    return flags;
}

void Forget(std::string_view key) {
    if (auto it = Flags().find(key); it != Flags().end()) Flags().erase(it);
}

}  // namespace

void PlayerPrefsManagerCached::SetInt(std::string_view key, int value) {
    PlayerPrefsManager::SetInt(key, value);
    Forget(key);  // the flag under this key now reads differently
}
int PlayerPrefsManagerCached::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefsManager::GetInt(key, defaultValue);
}

void PlayerPrefsManagerCached::SetBool(std::string_view key, bool value) {
    PlayerPrefsManager::SetBool(key, value);
    Flags().insert_or_assign(std::string(key), value);
}
bool PlayerPrefsManagerCached::GetBool(std::string_view key, bool defaultValue) {
    auto it = Flags().find(key);
    if (it == Flags().end()) {
        std::optional<bool> stored;
        if (PlayerPrefsManager::HasKey(key)) stored = PlayerPrefsManager::GetBool(key);
        it = Flags().emplace(std::string(key), stored).first;
    }
    return it->second.value_or(defaultValue);
}

bool PlayerPrefsManagerCached::HasKey(std::string_view key) { return PlayerPrefsManager::HasKey(key); }
void PlayerPrefsManagerCached::DeleteKey(std::string_view key) {
    PlayerPrefsManager::DeleteKey(key);
    Forget(key);
}
void PlayerPrefsManagerCached::Save() { PlayerPrefsManager::Save(); }

void PlayerPrefsManagerCached::ForgetCachedValues() { Flags().clear(); }

}  // namespace convoy
