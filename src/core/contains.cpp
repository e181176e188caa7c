/*
 * Reads and writes the player's settings directly in the preference store, with no copy kept here,
 * so a change shows at the next read. The flags go through ReadFlag and WriteFlag, which hold them
 * as integers.
 */
#include "core/contains.h"

#include "core/game_config.h"
#include "core/player_data_keys.h"
#include "platform/services.h"

namespace convoy {
namespace {

// The fallback stands in when the key has no value. A stored 2 reads as off even where the
// fallback is on.
bool ReadFlag(std::string_view key, bool fallback) {
    return platform::Prefs().getInt(key, fallback ? 1 : 0) == 1;
}

void WriteFlag(std::string_view key, bool on) { platform::Prefs().setInt(key, on ? 1 : 0); }

}  // namespace

bool Contains::IsSoundOn() { return ReadFlag(PlayerDataKeys::KeyIsSoundOn, true); }
void Contains::SetIsSoundOn(bool on) { WriteFlag(PlayerDataKeys::KeyIsSoundOn, on); }
bool Contains::IsMusicOn() { return ReadFlag(PlayerDataKeys::KeyIsMusicOn, true); }
void Contains::SetIsMusicOn(bool on) { WriteFlag(PlayerDataKeys::KeyIsMusicOn, on); }
// The one flag that starts off; the other three start on.
bool Contains::IsBatteryOn() { return ReadFlag(PlayerDataKeys::KeyIsBatteryOn, false); }
void Contains::SetIsBatteryOn(bool on) { WriteFlag(PlayerDataKeys::KeyIsBatteryOn, on); }
bool Contains::IsNotificationOn() { return ReadFlag(PlayerDataKeys::KeyIsNotificationOn, true); }
void Contains::SetIsNotificationOn(bool on) { WriteFlag(PlayerDataKeys::KeyIsNotificationOn, on); }

std::string Contains::LastVersionUpdate() {
    return platform::Prefs().getString(PlayerDataKeys::KeyVersionUpdate, GameConfig::BundleVersion);
}

void Contains::SetLastVersionUpdate(std::string_view version) {
    platform::Prefs().setString(PlayerDataKeys::KeyVersionUpdate, version);
}

}  // namespace convoy
