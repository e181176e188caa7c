/*
 * Turns successive looks at the wave number and the game-over banner into running counts; the
 * banner counts when it goes from hidden to shown, not while it stays up.
 */
#include "driver/autoplay/wave_tally.h"

#include "economy/player_data.h"
#include "platform/scene_object.h"
#include "ui/ui_game_manager.h"

namespace convoy::driver::autoplay {
namespace {

bool GameOverShown() {
    const UIGameManager* hud = UIGameManager::Instance();
    if (hud == nullptr) return false;
    const platform::SceneObject* banner = hud->Parts().transform_game_over.get();
    return banner != nullptr && banner->activeInHierarchy();
}

}  // namespace

void WaveTally::Watch() { Watch(PlayerData::LevelRound, GameOverShown()); }

void WaveTally::Watch(int levelRound, bool gameOverShown) {
    // The first look is only a baseline. Later a step from 3 to 5 adds 2, and a fall adds nothing.
    if (last_ != 0 && levelRound > last_) cleared_ += levelRound - last_;
    if (gameOverShown && !gameOverShown_) ++lost_;
    last_ = levelRound;
    gameOverShown_ = gameOverShown;
}

}  // namespace convoy::driver::autoplay
