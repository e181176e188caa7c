/*
 * Checks the order in which queued items are painted and how nested groups fade them. Items keep
 * their submission order in one view and are sorted for painting in another. A group's opacity
 * applies to items added while it is open, so begin and end calls must pair up around them.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace convoy::platform {
namespace {

std::vector<std::string> PaintOrder(const DrawList& list) {
    std::vector<std::string> names;
    // Works only for lists of sprites: std::get throws for an item of another kind.
    for (const DrawItem* item : list.ordered()) names.push_back(std::get<SpriteItem>(item->shape).picture);
    return names;
}

TEST(DrawList, PaintsBySortingOrderThenSubmission) {
    DrawList list;
    list.add(3, SpriteItem{.picture = "flag"});
    list.add(-1, SpriteItem{.picture = "road"});
    list.add(0, SpriteItem{.picture = "cell a"});
    list.add(3, SpriteItem{.picture = "star"});
    list.add(0, SpriteItem{.picture = "cell b"});
    EXPECT_EQ(PaintOrder(list), (std::vector<std::string>{"road", "cell a", "cell b", "flag", "star"}));
}

TEST(DrawList, GroupsFadeTheirItemsAndNest) {
    DrawList list;
    list.add(0, RectItem{.opacity = 0.5f});
    list.beginGroup(0.5f);
    list.add(0, TextItem{.opacity = 1.0f});
    list.beginGroup(0.4f);
    // Inside both groups the factors multiply: 0.5 * 0.5 * 0.4 = 0.1.
    list.add(0, SpriteItem{.opacity = 0.5f});
    list.endGroup();
    // Back in the outer group alone, so the default opacity of 1 becomes 0.5.
    list.add(0, FilledImageItem{});
    list.endGroup();
    list.add(0, RectItem{});

    const float want[] = {0.5f, 0.5f, 0.1f, 0.5f, 1.0f};
    ASSERT_EQ(list.submitted().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(OpacityOf(list.submitted()[i].shape), want[i]);
    }
}

TEST(DrawList, ClearForgetsItemsAndOpenGroups) {
    DrawList list;
    list.beginGroup(0.2f);
    list.add(0, RectItem{});
    // The group is still open here. Had it survived clearing, the next item would come out at 0.2
    // instead of 1.
    list.clear();
    EXPECT_TRUE(list.empty());
    list.add(0, RectItem{});
    EXPECT_FLOAT_EQ(OpacityOf(list.submitted()[0].shape), 1.0f);
}

}  // namespace
}  // namespace convoy::platform
