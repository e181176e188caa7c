/*
 * Tests one board cell on its own: when its merge outline lights, and which pictures its ghost and
 * level badge draw. A cell remembers the id and level stored in it and compares them with those of
 * the held vehicle. The first test builds cells from the board's template, the second by hand with
 * its own small picture tables.
 */
#include "board/node_grid_component.h"

#include <gtest/gtest.h>

#include "board/board_templates.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

class NodeGridComponentTest : public ::testing::Test {
  protected:
    // The engine owns the new object and the caller gets only a reference, good for as long as the
    // fixture's engine keeps the object.
    NodeGridComponent& MakeCell() {
        platform::SceneObject& made =
            tester.engine.instantiate(MakeCellTemplate(tester.engine, {1.6f, 1.6f}));
        return *made.getComponent<NodeGridComponent>();
    }

    testing::TestEngine tester;
};

struct OutlineCase {
    int storedId;
    int storedLevel;
    bool busy;
    bool active;
    bool lit;
    const char* why;
};

// The held vehicle is identity 7 at level 3.
const OutlineCase kOutlines[] = {
    {8, 3, false, true, true, "another vehicle of the same level"},
    {7, 3, false, true, false, "the held vehicle's own cell"},
    {8, 4, false, true, false, "a different level"},
    {8, 3, true, true, false, "a cell marked away"},
    {8, 3, false, false, false, "a cell that takes no merges (a shop box)"},
};

// The first row meets all four conditions: another id, the same level, not marked away, and
// active. Every other row breaks exactly one of them, so a failure points to the condition that
// was missed.
TEST_F(NodeGridComponentTest, TheOutlineLightsOnlyWhereAMergeCouldLand) {
    for (const auto& c : kOutlines) {
        SCOPED_TRACE(c.why);
        NodeGridComponent& cell = MakeCell();
        cell.SetInfo(c.storedId, c.storedLevel);
        cell.SetState(c.active);
        // Showing the back icon is what marks the cell as away.
        if (c.busy) cell.EnableIconBack();
        cell.EnableOutline(7, 3);
        EXPECT_EQ(cell.IsPartShown(NodeGridComponent::OutlinePart), c.lit);
        cell.DisableOutline();
        EXPECT_FALSE(cell.IsPartShown(NodeGridComponent::OutlinePart));
    }
}

TEST_F(NodeGridComponentTest, GhostAndBadgeDrawTheirLevelsPictures) {
    const ItemNodeImage vehicles({{5, "vehicle_05"}});
    const NumberIcon numbers({{5, "number_05"}});
    platform::SceneObject& object = tester.engine.createObject("cell");
    auto& cell = object.addComponent<NodeGridComponent>(&vehicles, &numbers);
    // The parts are children with these names, each with a renderer, and they start inactive so
    // that only the Enable calls can show them.
    for (const char* part : {"IconItem", "Level"}) {
        platform::SceneObject& made = tester.engine.createObject(part, &object);
        made.addComponent<platform::SpriteRenderer>();
        made.setActive(false);
    }

    cell.EnableIconItem(5, "");
    cell.EnableLevel(5);
    EXPECT_TRUE(cell.IsPartShown(NodeGridComponent::IconItemPart));
    EXPECT_EQ(cell.PartPicture(NodeGridComponent::IconItemPart), "vehicle_05");
    EXPECT_EQ(cell.PartPicture(NodeGridComponent::LevelPart), "number_05");

    // The table has no entry for 9. The picture must be cleared, or the badge would go on showing
    // number_05 for the wrong level.
    cell.EnableLevel(9);
    EXPECT_EQ(cell.PartPicture(NodeGridComponent::LevelPart), "") << "a level without a picture shows none";
    cell.DisableIconItem();
    cell.DisableLevel();
    EXPECT_FALSE(cell.IsPartShown(NodeGridComponent::IconItemPart));
    EXPECT_FALSE(cell.IsPartShown(NodeGridComponent::LevelPart));
}

}  // namespace
}  // namespace convoy
