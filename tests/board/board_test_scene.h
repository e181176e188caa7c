#pragma once

#include <initializer_list>
#include <optional>

#include "board/game_manager.h"
#include "core/contains.h"
#include "core/data_table.h"
#include "core/game_config.h"
#include "core/pool_manager.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "game/board_scene.h"
#include "game/pool_recipes.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::testing {

// Positions after tweens and drags carry float noise.
inline bool Near(platform::Vector3 a, platform::Vector3 b) { return (a - b).length() < 1e-4f; }

// The game scene's board with the shipped tables, pools and the reward-effect manager. Set prefs (saved
// cells, the player's level) before Start, which loads the player and runs the board's first frame.
class BoardScene {
  public:
    static constexpr double Frame = 1.0 / 60.0;

    GameManager& Start(std::optional<LevelData> levels = std::nullopt) {
        PlayerData::Load();
        Catalogue catalogue = Shipped();
        if (levels) catalogue.LevelData = std::move(*levels);
        // What the application manager reads from the level table at start.
        GameConfig::_MaxLevel = catalogue.LevelData.GetMaxLevel();
        Contains::ExpNeedReach = catalogue.LevelData.GetExpWithLevel(PlayerData::Level);
        platform::Engine& engine = world.engine;
        engine.createObject("GameData").addComponent<GameData>(std::move(catalogue));
        engine.createObject("PoolManager").addComponent<PoolManager>();
        AddPoolRegister(engine.createObject("Pools"), GamePoolRecipes());
        if (withRewardEffects) engine.createObject("GameActionManager").addComponent<GameActionManager>();
        board_ = &AddBoard(engine);
        Frames(1);
        return *board_;
    }

    // Without the reward-effect manager, picked-up coins are added and saved on the spot.
    bool withRewardEffects = true;

    GameManager& board() { return *board_; }
    platform::MemoryPreferenceStore& prefs() { return services.prefs; }
    platform::Engine& engine() { return world.engine; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.engine.step(Frame);
    }
    // Long enough for any board animation (merge, star, swap, return) to end.
    void Settle() { Frames(60); }
    void Touch(platform::TouchPhase phase, platform::Vector3 point) {
        board_->OnWorldTouch(phase, point);
        Frames(1);
    }
    platform::Vector3 Centre(int x, int y) const { return board_->GetPositionWithIndex(x, y); }
    // Down on the cell's centre, moves to `to` in a few frames, and lifts there.
    void Drag(int x, int y, platform::Vector3 to) {
        const platform::Vector3 from = Centre(x, y);
        Touch(platform::TouchPhase::Down, from);
        for (int step = 1; step <= 4; ++step)
            Touch(platform::TouchPhase::Move, platform::Lerp(from, to, step / 4.0f));
        Touch(platform::TouchPhase::Up, to);
    }
    void DragCell(int x, int y, int toX, int toY) { Drag(x, y, Centre(toX, toY)); }
    int LevelAt(int x, int y) const {
        const NodeComponent* node = board_->GetNodeInGrid(x, y);
        return node != nullptr ? node->GetLevel() : -1;
    }
    void SaveCell(int x, int y, int level) { services.prefs.setInt(CellKey(x, y), level); }

    struct SavedCell {
        int x;
        int y;
        int level;
    };
    // The board started from these saved cells, its first animations over.
    GameManager& StartSettled(std::initializer_list<SavedCell> cells) {
        for (const SavedCell& cell : cells) SaveCell(cell.x, cell.y, cell.level);
        GameManager& started = Start();
        Settle();
        return started;
    }

  private:
    static const Catalogue& Shipped() {
        static const Catalogue catalogue = LoadCatalogue(DataDirectory());
        return catalogue;
    }

    TestServices services;
    TestEngine world;
    GameManager* board_ = nullptr;
};

}  // namespace convoy::testing
