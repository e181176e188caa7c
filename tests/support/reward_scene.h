#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "core/pool_component.h"
#include "core/pool_manager.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "game/effect_templates.h"
#include "game/pool_recipes.h"
#include "platform/engine.h"
#include "support/recording_messages.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::testing {

// A small level and reward catalogue: levels 1..4 (10, 20, 30 experience to leave them), level-up
// rewards for levels 2 and 3, and vehicle level 7 with its discovery reward, bars and picture.
inline Catalogue SmallCatalogue() {
    Catalogue catalogue;
    catalogue.LevelData = LevelData({{1, 10, 4}, {2, 20, 6}, {3, 30, 8}, {4, 0, 8}});
    catalogue.RewardLevelup = RewardLevelup({{2, 5, 100.0f, 0}, {3, 25, 2.5f, 1}});
    catalogue.ShareData = ShareData({{7, 500.0, 0}, {8, 1.5, 1}});
    catalogue.ItemShopDetail = ItemShopDetail({{7, 0.5f, 0.25f, 0.75f}, {8, 0.6f, 0.3f, 0.8f}});
    catalogue.MultiRewardData.UpgradeValue = 3.0f;  // a prize makes the earnings five times the base
    ItemNodeData seven;
    seven.Level = 7;
    seven.ItemPoolId = FirstItemPoolId + 6;
    seven.ProfitPerSec = 12.5f;
    ItemNodeData eight = seven;
    eight.Level = 8;
    eight.ItemPoolId = FirstItemPoolId + 7;
    catalogue.ItemDataGroup = ItemNodeGroupData({seven, eight});
    catalogue.ItemNodeIdleImage = ItemNodeImage({{7, "vehicle_07"}, {8, "vehicle_08"}});
    return catalogue;
}

// The effects of that pool playing now.
template <class Effect = PoolComponent>
std::vector<Effect*> Playing(const platform::Engine& engine, PoolEnums::PoolId pool) {
    std::vector<Effect*> playing = engine.findObjectsOfType<Effect>();
    std::erase_if(playing, [pool](const Effect* effect) { return effect->poolID != pool; });
    return playing;
}

// A game scene with the bus, the application manager, the catalogue, the effect pools and the reward
// manager; the player starts from an empty save.
struct RewardScene {
    explicit RewardScene(std::span<const PoolRecipe> recipes = EffectPoolRecipes()) {
        PlayerData::Load();
        auto& engine = world.engine;
        engine.createObject("bus").addComponent<ActionEventDispatcher>();
        data = &engine.createObject("GameData").addComponent<GameData>(SmallCatalogue());
        ApplicationOutlets outlets;
        outlets.units = &units;
        outlets.messages = &messages;
        outlets.levels = {[this](int level) { return data->LevelData.GetExpWithLevel(level); },
                          [this] { return data->LevelData.GetMaxLevel(); }};
        app = &engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        engine.createObject("pools").addComponent<PoolManager>();
        AddPoolRegister(engine.createObject("effect pools"), recipes);
        effects = &engine.createObject("GameActionManager").addComponent<GameActionManager>();
    }

    // Frames at 60 a second for that many seconds.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) world.engine.step(1.0 / 60.0);
    }

    int StoredInt(std::string_view key) const { return services.prefs.getInt(key, -1); }

    TestServices services;
    TestEngine world;
    Unit units{{{0, ""}, {1, "K"}, {2, "M"}}};
    RecordingMessages messages;
    ApplicationManager* app = nullptr;
    GameData* data = nullptr;
    GameActionManager* effects = nullptr;
};

}  // namespace convoy::testing
