/*
 * Turns sound and music identifiers into their key texts through two tables indexed by the
 * identifier's number. Both GetKey overloads hand their table to KeyAt, which does the range
 * check, so a new identifier needs its text at the matching position in its table.
 */
#include "core/audio_enums.h"

#include <array>

namespace convoy {
namespace {

// In value order, so a value is its own index.
constexpr std::array<std::string_view, 35> kSoundKeys{
    "None",
    "ExploseGold",
    "MergeCompleted",
    "TapOnCraft",
    "BoxOpen",
    "BoxAppear",
    "TapOnButton",
    "Backward",
    "Diamonds",
    "Coins",
    "Stars",
    "LuckyRewardAppear",
    "PopUpAppear",
    "ChatBoxAppear",
    "TapOnItem",
    "PutItemsEarning",
    "PutItemsBack",
    "ItemTouchTalk",
    "DialogAppear",
    "WelcomeBackDialog",
    "BalloonClick",
    "UpgradeLevelUp",
    "PlayerLevelUp",
    "ClickSpin",
    "OfflineGetCoins",
    "NoticeMissionCompleted",
    "ClaimReward",
    "NewItems",
    "FxHitEnemy",
    "FxVirusEnemyExplode",
    "Shoot",
    "FxRockEnemyExplode",
    "FxTrapEnemyExplode",
    "FxBossEnemyExplode",
    "FxRocketExplode",
};

constexpr std::array<std::string_view, 3> kMusicKeys{"None", "Background", "Background_SpeedUp"};

template <std::size_t N>
std::string_view KeyAt(const std::array<std::string_view, N>& keys, std::int32_t value) {
    // The sign is tested before the cast, which would turn -1 into a huge index. Sound 34 gives
    // "FxRocketExplode"; 35 gives the front entry, "None".
    if (value < 0 || static_cast<std::size_t>(value) >= keys.size()) return keys.front();
    return keys[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view AudioEnums::GetKey(SoundId id) { return KeyAt(kSoundKeys, static_cast<std::int32_t>(id)); }

std::string_view AudioEnums::GetKey(MusicId id) { return KeyAt(kMusicKeys, static_cast<std::int32_t>(id)); }

}  // namespace convoy
