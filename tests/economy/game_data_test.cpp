#include "economy/game_data.h"

#include <gtest/gtest.h>

#include "core/data_table.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

TEST(GameData, TheSceneInstanceHoldsTheLoadedTables) {
    testing::TestEngine world;
    EXPECT_EQ(GameData::Instance(), nullptr);
    auto& object = world.engine.createObject("game data");
    const auto& data = object.addComponent<GameData>(LoadCatalogue(DataDirectory()));
    ASSERT_EQ(GameData::Instance(), &data);
    EXPECT_EQ(GameData::Instance()->ItemDataGroup.GetDataItemWithLevel(30)->Level, 30);
    EXPECT_GE(GameData::Instance()->LevelData.GetMaxItemWithLevel(1), LevelData::MinMaxItem);
}

}  // namespace
}  // namespace convoy
