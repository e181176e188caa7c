/*
 * Draws small lists of sprites, texts, rectangles and fills into an offscreen image and checks the
 * result. Broad scenes are compared with stored golden images, while exact rules such as fill
 * edges, sorting order and text shrinking are checked on single pixels or bands of rows. Further
 * tests cover missing pictures and fonts, PNG output and the release of unused resources. A frame
 * goes through beginFrame, draw and present before its pixels are read, and Render wraps that
 * order for the tests that need just one image.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <gtest/gtest.h>

#include "support/golden_image.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy::platform::sdl {
namespace {

using convoy::testing::MatchesGolden;

constexpr Color kSlate{30, 34, 40, 255};
// Together with kBlack, one of the two colours of the checker that stands in for a missing
// picture.
constexpr Color kMagenta{255, 0, 255, 255};

// Every call builds its own renderer, so nothing cached or logged for one image affects the next.
// EXPECT_TRUE reports a renderer that is not ready but lets the function go on, as ASSERT cannot
// be used where a value is returned.
RgbaImage Render(const DrawList& list, Color background = kSlate) {
    OffscreenRenderer renderer;
    EXPECT_TRUE(renderer.ready());
    renderer.beginFrame(background);
    renderer.draw(list);
    renderer.present();
    return renderer.pixels();
}

TEST(OffscreenRenderer, SpritesScaledRotatedTintedAndFlipped) {
    DrawList list;
    // Items are placed by their centre, so (270, 480) with size 540×960 covers the whole logical
    // screen. Order 0 keeps it beneath the sprites at order 1.
    list.add(0, SpriteItem{.picture = "background", .centre = {270, 480}, .size = {540, 960}});
    list.add(1, SpriteItem{.picture = "cell", .centre = {135, 200}, .size = {160, 160}});
    list.add(1,
             SpriteItem{.picture = "cell", .centre = {405, 200}, .size = {160, 160}, .rotationDegrees = 30});
    list.add(1, SpriteItem{.picture = "icon", .centre = {135, 450}, .size = {200, 200}, .flipX = true});
    list.add(1, SpriteItem{.picture = "icon", .centre = {405, 450}, .size = {200, 200}, .flipY = true});
    list.add(1,
             SpriteItem{
                 .picture = "cell", .centre = {135, 720}, .size = {200, 200}, .tint = {255, 120, 120, 255}});
    list.add(1, SpriteItem{.picture = "icon", .centre = {405, 720}, .size = {200, 200}, .opacity = 0.4f});
    EXPECT_TRUE(MatchesGolden(Render(list), "sprites"));
}

TEST(OffscreenRenderer, TextsAlignedColouredAndBold) {
    DrawList list;
    // A thin vertical line at x 270, the anchor all the texts share, so the golden image shows how
    // each alignment sits against it.
    list.add(0, RectItem{.centre = {270, 480}, .size = {2, 960}, .color = {90, 90, 90, 255}});
    list.add(1, TextItem{.text = "Left 123", .position = {270, 150}, .fontSize = 40});
    list.add(1, TextItem{.text = "Centre",
                         .position = {270, 300},
                         .fontSize = 40,
                         .align = TextAlign::Centre,
                         .color = {246, 201, 69, 255}});
    list.add(1, TextItem{.text = "Right",
                         .position = {270, 450},
                         .fontSize = 40,
                         .align = TextAlign::Right,
                         .bold = true});
    // The dot, ö and ß lie outside ASCII, so this line also covers characters that take more than
    // one byte in UTF-8.
    list.add(1, TextItem{.text = "1.25K coins · Größe",
                         .position = {270, 600},
                         .fontSize = 28,
                         .align = TextAlign::Centre,
                         .color = {111, 191, 91, 255},
                         .bold = true});
    list.add(1, TextItem{.text = "faded",
                         .position = {270, 750},
                         .fontSize = 60,
                         .align = TextAlign::Centre,
                         .opacity = 0.35f});
    EXPECT_TRUE(MatchesGolden(Render(list), "texts"));
}

// Whether any pixel of the image's row band [top, bottom) differs from the background outside [left, right).
bool PaintsOutside(const RgbaImage& image, int left, int right, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // With left equal to right nothing is skipped and the whole band is searched. Callers
            // pass 0, 0 to ask whether anything was drawn at all.
            if (x >= left && x < right) continue;
            const Color pixel = image.at(x, y);
            // The comparison is with kSlate, so the image must have been rendered on Render's
            // default background. Alpha is not looked at.
            if (pixel.r != kSlate.r || pixel.g != kSlate.g || pixel.b != kSlate.b) return true;
        }
    }
    return false;
}

TEST(OffscreenRenderer, ALineTooLongForItsBoxShrinksInsideIt) {
    // Left, centred and right of a 120-pixel box from x 210 to 330.
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Centre, TextAlign::Right};
    // Each anchor is the point its alignment refers to, so all three describe the same box: 270 -
    // 60 and 330 - 120 both give a left edge of 210.
    const float anchors[] = {210.0f, 270.0f, 330.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        DrawList list;
        list.add(1, TextItem{.text = "999999K coins",
                             .position = {anchors[i], 300},
                             .fontSize = 30,
                             .align = aligns[i],
                             .bold = true,
                             .maxWidth = 120});
        const RgbaImage shrunk = Render(list);
        // The excluded span ends at 331, which tolerates paint in column 330, right on the box's
        // edge. Rows 260 to 339 surround the text's position at y 300.
        EXPECT_FALSE(PaintsOutside(shrunk, 210, 331, 260, 340));
        // Needed beside the check above, which a renderer that dropped the text altogether would
        // also pass.
        EXPECT_TRUE(PaintsOutside(shrunk, 0, 0, 260, 340)) << "the line is still drawn";
    }
    // The same text and size without maxWidth must spill over. That proves the line really is
    // longer than 120 pixels, so the checks in the loop had something to shrink.
    DrawList unbounded;
    unbounded.add(1, TextItem{.text = "999999K coins",
                              .position = {270, 300},
                              .fontSize = 30,
                              .align = TextAlign::Centre,
                              .bold = true});
    EXPECT_TRUE(PaintsOutside(Render(unbounded), 210, 331, 260, 340))
        << "without a box it runs as long as it is";
}

TEST(OffscreenRenderer, ATextScaledToNothingDrawsNothing) {
    // 0.2 is above zero but far below one pixel, so handling exact zero alone is not enough to
    // pass.
    for (const float size : {0.0f, 0.2f}) {
        SCOPED_TRACE(size);
        DrawList list;
        list.add(1, TextItem{.text = "Tap to close", .position = {270, 300}, .fontSize = size, .bold = true});
        EXPECT_FALSE(PaintsOutside(Render(list), 0, 0, 0, 960));
    }
}

TEST(OffscreenRenderer, FillsGrowFromLeftAndBottom) {
    DrawList list;
    const Color bar{31, 158, 137, 255};
    // The grey rectangle has the centre and size of the bar above it, so the unfilled part stays
    // visible. The bar spans x 70 to 470, and a fill of 0.25 covers 100 pixels, from 70 to 170.
    list.add(0, RectItem{.centre = {270, 150}, .size = {400, 60}, .color = {60, 60, 60, 255}});
    list.add(1, FilledImageItem{.centre = {270, 150}, .size = {400, 60}, .color = bar, .fillAmount = 0.25f});
    list.add(
        0,
        RectItem{.centre = {270, 300}, .size = {400, 60}, .color = {200, 200, 200, 255}, .outlineWidth = 4});
    list.add(1, FilledImageItem{.centre = {270, 300}, .size = {400, 60}, .color = bar, .fillAmount = 0.75f});
    list.add(
        1, FilledImageItem{.picture = "cell", .centre = {150, 560}, .size = {200, 200}, .fillAmount = 0.5f});
    list.add(1, FilledImageItem{.picture = "cell",
                                .centre = {390, 560},
                                .size = {200, 200},
                                .fillAmount = 0.3f,
                                .direction = FillDirection::Vertical});
    // Vertical fills rise from the bottom edge: 0.6 of 200 is 120 pixels, so this one reaches from
    // y 920 up to 800.
    list.add(1, FilledImageItem{.centre = {270, 820},
                                .size = {100, 200},
                                .color = bar,
                                .opacity = 0.5f,
                                .fillAmount = 0.6f,
                                .direction = FillDirection::Vertical});
    list.add(1, FilledImageItem{.centre = {420, 820}, .size = {100, 200}, .color = bar, .fillAmount = 0.0f});
    EXPECT_TRUE(MatchesGolden(Render(list), "fills"));
}

TEST(OffscreenRenderer, FillAmountsCutAtTheRightPixel) {
    struct Case {
        FillDirection direction;
        float amount;
        // Sample points two pixels either side of the expected edge. Half of 200 puts the edge at
        // x 200, sampled at 198 and 202; a quarter of 100, counted up from the bottom at 200, puts
        // it at y 175, sampled at 177 and 173. An amount of 1.5 has to stop at x 300, so 302 stays
        // background.
        Vec2 inside, outside;
        const char* why;
    };
    // A 200×100 bar whose top left sits at (100, 100).
    const Case cases[] = {
        {FillDirection::Horizontal, 0.5f, {198, 150}, {202, 150}, "half from the left"},
        {FillDirection::Horizontal, 1.5f, {298, 150}, {302, 150}, "overfull is full"},
        {FillDirection::Vertical, 0.25f, {200, 177}, {200, 173}, "quarter from the bottom"},
        {FillDirection::Vertical, 1.0f, {200, 102}, {200, 98}, "full to the top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DrawList list;
        list.add(0, FilledImageItem{.centre = {200, 150},
                                    .size = {200, 100},
                                    .color = {255, 0, 0, 255},
                                    .fillAmount = c.amount,
                                    .direction = c.direction});
        const RgbaImage image = Render(list, kBlack);
        // The parentheses around the expected Color keep the commas inside its braces from being
        // read as further macro arguments.
        EXPECT_EQ(image.at(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)),
                  (Color{255, 0, 0, 255}));
        EXPECT_EQ(image.at(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), kBlack);
    }
}

TEST(OffscreenRenderer, LaterSortingOrderPaintsOnTopWhateverTheSubmissionOrder) {
    DrawList list;
    // Green has the higher order but is submitted before red, so painting in submission order
    // would leave red on top.
    list.add(5, RectItem{.centre = {100, 100}, .size = {50, 50}, .color = {0, 255, 0, 255}});
    list.add(2, RectItem{.centre = {100, 100}, .size = {50, 50}, .color = {255, 0, 0, 255}});
    // Blue carries the highest order of the three, yet green is expected at the end, so what is
    // drawn in a group begun with 0.0f must not show up over it.
    list.beginGroup(0.0f);
    list.add(9, RectItem{.centre = {100, 100}, .size = {50, 50}, .color = {0, 0, 255, 255}});
    list.endGroup();
    EXPECT_EQ(Render(list, kBlack).at(100, 100), (Color{0, 255, 0, 255}));
}

TEST(OffscreenRenderer, MissingPictureShowsCheckerAndLogsOncePerName) {
    // Installed before anything is rendered, so that it is in place when the pictures are looked
    // up.
    convoy::testing::LogCapture log;
    DrawList list;
    // 160 px over a 16-texel checker of 4-texel squares: each square is 40 px.
    list.add(
        0,
        SpriteItem{
            .picture = "no_such_truck", .centre = {100, 100}, .size = {160, 160}, .tint = {0, 255, 0, 255}});
    list.add(0, SpriteItem{.picture = "no_such_truck", .centre = {400, 400}, .size = {160, 160}});
    list.add(0, FilledImageItem{.picture = "no_such_bar", .centre = {300, 800}, .size = {100, 100}});
    const RgbaImage image = Render(list);
    // The sprite's top left is at 100 - 80 = 20, so its first square covers 20 to 59 on both axes.
    // (40, 40) lies in it, (60, 40) is the first column of the next square, and (60, 60) is one
    // step diagonally, back to magenta. The sprite's green tint would turn magenta black, so this
    // also shows that the checker is drawn untinted.
    EXPECT_EQ(image.at(40, 40), kMagenta);
    EXPECT_EQ(image.at(60, 40), kBlack);
    EXPECT_EQ(image.at(60, 60), kMagenta);
    EXPECT_EQ(image.at(340, 340), kMagenta);
    int truckLines = 0;
    // find's comparison gives true or false, which adds 1 or 0. Two sprites share this name, and
    // one line is expected for both.
    for (const auto& line : log.lines) truckLines += line.text.find("no_such_truck") != std::string::npos;
    EXPECT_EQ(truckLines, 1);
    EXPECT_TRUE(log.contains("no_such_bar"));
}

TEST(OffscreenRenderer, MissingFontSkipsTextsAndLogsOnce) {
    convoy::testing::LogCapture log;
    // The pictures come from the normal directory and only the font paths lead nowhere, so the
    // failure is confined to texts.
    OffscreenRenderer renderer(PictureCatalog(PictureCatalog::DefaultDirectory()),
                               FontFiles{"/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf"});
    DrawList list;
    list.add(0, TextItem{.text = "one", .position = {100, 100}, .fontSize = 40});
    list.add(0, TextItem{.text = "two", .position = {100, 200}, .fontSize = 30});
    // Two texts of different sizes over two frames give four chances to report the font, of which
    // only one may be used.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.beginFrame(kBlack);
        renderer.draw(list);
        renderer.present();
    }
    const RgbaImage image = renderer.pixels();
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) {
        // The bytes are promoted to int before they are added, so the sum cannot wrap and is zero
        // only when all three are. ASSERT stops at the first bad pixel instead of reporting each
        // one.
        ASSERT_EQ(image.bytes[i] + image.bytes[i + 1] + image.bytes[i + 2], 0) << "a text was drawn";
    }
    // Neither text is bold, so the regular font is the one to count.
    int fontLines = 0;
    for (const auto& line : log.lines) fontLines += line.text.find("Regular.ttf") != std::string::npos;
    EXPECT_EQ(fontLines, 1);
}

TEST(OffscreenRenderer, WritesTheFrameAsPng) {
    convoy::testing::TempDir dir;
    OffscreenRenderer renderer;
    // Both colours in this frame have three different channel values, so a swap of channels on the
    // way to the file or back would be noticed.
    renderer.beginFrame({10, 20, 30, 255});
    DrawList list;
    list.add(0, RectItem{.centre = {270, 480}, .size = {20, 20}, .color = {250, 100, 0, 255}});
    renderer.draw(list);
    renderer.present();
    const auto file = dir.path() / "shot.png";
    ASSERT_TRUE(renderer.writePng(file));
    const auto read = ReadImage(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, kLogicalWidth);
    EXPECT_EQ(read->height, kLogicalHeight);
    EXPECT_EQ(read->at(0, 0), (Color{10, 20, 30, 255}));
    EXPECT_EQ(read->at(270, 480), (Color{250, 100, 0, 255}));
    // The parent folder does not exist; the write must report failure and not claim success.
    EXPECT_FALSE(renderer.writePng(dir.path() / "no_such_folder" / "shot.png"));
}

TEST(OffscreenRenderer, CleanUpReleasesWhatNoFrameUsedSinceTheLastOne) {
    OffscreenRenderer renderer;
    ASSERT_TRUE(renderer.ready());
    // The picture is in both lists and the text only in this one, so a frame drawn from the second
    // list leaves just the text unused.
    DrawList both;
    both.add(0, SpriteItem{.picture = "cell", .centre = {100, 100}, .size = {50, 50}});
    both.add(0, TextItem{.text = "Level 3", .position = {100, 200}});
    DrawList spriteOnly;
    spriteOnly.add(0, SpriteItem{.picture = "cell", .centre = {100, 100}, .size = {50, 50}});

    renderer.beginFrame(kSlate);
    renderer.draw(both);
    // releaseUnused returns how many things it let go, and each call also starts a new period for
    // judging what is in use.
    EXPECT_EQ(renderer.releaseUnused(), 0u) << "everything was just drawn";
    renderer.beginFrame(kSlate);
    renderer.draw(spriteOnly);
    EXPECT_EQ(renderer.releaseUnused(), 1u) << "the text line went, the picture stayed";
    // The previous call closed the period in which the picture was drawn, so by now it counts as
    // unused as well.
    EXPECT_EQ(renderer.releaseUnused(), 1u) << "with no frame in between the picture goes too";
    // Released pictures come back when drawn again.
    renderer.beginFrame(kSlate);
    renderer.draw(spriteOnly);
    renderer.present();
    // Render uses a new renderer, so the reloaded picture is compared with one that was never
    // released.
    EXPECT_EQ(renderer.pixels().at(100, 100), Render(spriteOnly).at(100, 100));
}

}  // namespace
}  // namespace convoy::platform::sdl
