#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/offscreen_renderer.h"

namespace convoy::platform::sdl {
namespace {

constexpr Color kSlate{30, 34, 40, 255};
constexpr Color kDusk{60, 40, 70, 255};
constexpr int kInterface = 1000;

struct Frame {
    Color background = kSlate;
    DrawList list;
};

// The board's look: a background picture (unless the frame's colour is to show), a row of cells, a label
// on one of them, something moving over them and a translucent bar over everything; `tint` recolours the
// second cell, and `firstShift` moves the first one right, towards its neighbour 20 pixels away.
DrawList Board(float moverX, Color tint = kWhite, bool backdrop = true, float firstShift = 0.0f) {
    DrawList list;
    if (backdrop)
        list.add(-100, SpriteItem{.picture = "background", .centre = {270, 480}, .size = {540, 960}});
    for (int i = 0; i < 4; ++i) {
        list.add(
            0,
            SpriteItem{.picture = "cell",
                       .centre = {90.0f + 120.0f * static_cast<float>(i) + (i == 0 ? firstShift : 0.0f), 600},
                       .size = {100, 100},
                       .tint = i == 1 ? tint : kWhite});
    }
    list.add(5, TextItem{.text = "30", .position = {90, 560}, .fontSize = 20, .color = {250, 220, 90, 255}});
    list.add(30, SpriteItem{.picture = "icon", .centre = {moverX, 560}, .size = {90, 90}, .opacity = 0.8f});
    list.add(kInterface, RectItem{.centre = {270, 56}, .size = {540, 112}, .color = {0, 0, 0, 200}});
    return list;
}

std::vector<Frame> Moving(int frames, float from = 60.0f) {
    std::vector<Frame> run;
    for (int i = 0; i < frames; ++i) run.push_back({kSlate, Board(from + 7.0f * static_cast<float>(i))});
    return run;
}

// The first cell, under the label, moving from frame to frame while the picture over the board keeps
// still.
std::vector<Frame> FirstCellShifted(const std::vector<float>& shifts) {
    std::vector<Frame> run;
    for (const float shift : shifts) run.push_back({kSlate, Board(400, kWhite, true, shift)});
    return run;
}

std::vector<Frame> Then(std::vector<Frame> first, const std::vector<Frame>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

RgbaImage Fresh(const Frame& frame, int width, int height) {
    OffscreenRenderer renderer(PictureCatalog(PictureCatalog::DefaultDirectory()), DefaultFontFiles(), width,
                               height);
    renderer.beginFrame(frame.background);
    renderer.draw(frame.list);
    renderer.present();
    return renderer.pixels();
}

// Frames painted one after another over the cached bottom of the frame come out exactly as each frame
// painted on its own: whatever changes, where in the frame it changes, and for how long things keep still.
TEST(StaticLayer, EveryFramePaintsWhatAFreshRendererPaints) {
    std::vector<Frame> tinted = Moving(3, 200);
    for (Frame& frame : tinted) frame.list = Board(200, {255, 120, 120, 255});
    std::vector<Frame> bare = Moving(3, 300);
    for (Frame& frame : bare) frame.list = Board(300, kWhite, false);
    std::vector<Frame> dusk = bare;
    for (Frame& frame : dusk) frame.background = kDusk;
    std::vector<Frame> steady(32, Frame{kSlate, Board(120)});
    const std::vector<Frame> blank{Frame{kDusk, {}}, Frame{kSlate, {}}};

    struct Case {
        std::string name;
        std::vector<Frame> frames;
        int height = kLogicalHeight;
    };
    const std::vector<Case> cases{
        {"a picture moving over a steady board", Moving(6)},
        {"a cell under the moving picture changes its look, then changes back",
         Then(Then(Moving(3), tinted), Moving(3))},
        {"the background colour changes", Then(bare, dusk)},
        {"everything keeps still long enough for the layer to take the whole frame, then moves",
         Then(steady, Moving(3))},
        {"a frame with nothing on it after layered frames", Then(Moving(3), blank)},
        {"a cell early in the frame recoils under its label while the cells after it keep still",
         FirstCellShifted({0, 2, 0, 2, 0, 2})},
        {"a cell early in the frame moves over its neighbour and back",
         FirstCellShifted({0, 0, 6, 12, 16, 20, 26, 40, 40, 20, 0, 0})},
        {"a board kept still long enough for the layer to take it all, then a cell early in it recoils",
         Then(FirstCellShifted(std::vector<float>(32, 0)), FirstCellShifted({2, 0, 2}))},
        {"twice the logical size", Moving(4), 2 * kLogicalHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = c.height * kLogicalWidth / kLogicalHeight;
        OffscreenRenderer renderer(PictureCatalog(PictureCatalog::DefaultDirectory()), DefaultFontFiles(),
                                   width, c.height);
        ASSERT_TRUE(renderer.ready());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            renderer.beginFrame(c.frames[i].background);
            renderer.draw(c.frames[i].list);
            renderer.present();
            const RgbaImage painted = renderer.pixels();
            const RgbaImage fresh = Fresh(c.frames[i], width, c.height);
            ASSERT_TRUE(painted.bytes == fresh.bytes) << "frame " << i;
        }
    }
}

}  // namespace
}  // namespace convoy::platform::sdl
