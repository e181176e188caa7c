/*
 * Opens the SDL front end without audio and checks its input, quitting, screenshots and painting.
 * Input tests push events onto SDL's own queue and read them back through pollInput, which also
 * has to turn window positions into logical ones. Frame tests draw through the front end's
 * renderer and then inspect a written PNG or the window's surface, the latter pixel by pixel
 * against the offscreen renderer.
 */
#include "platform/sdl/sdl_front_end.h"

#include <gtest/gtest.h>

#include "platform/sdl/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace convoy::platform::sdl {
namespace {

// A window twice as wide as the logical screen needs: the screen is scaled by 1000/960 and centred,
// with bars of (1080 - 562.5) / 2 = 258.75 window pixels on either side.
std::unique_ptr<SdlFrontEnd> OpenLetterboxed() {
    FrontEndSettings settings;
    settings.windowWidth = 1080;
    settings.windowHeight = 1000;
    settings.withAudio = false;
    return SdlFrontEnd::Open(settings);
}

constexpr Color kSlate{30, 34, 40, 255};

// SDL copies the event into its queue and returns 1 when it was added, 0 when it was filtered out.
// A failed ASSERT leaves only this helper, so the calling test carries on.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

TEST(SdlFrontEnd, MapsWindowPositionsThroughTheLetterbox) {
    auto frontEnd = OpenLetterboxed();
    ASSERT_TRUE(frontEnd);
    frontEnd->pollInput();  // the window's own start-up events

    struct Case {
        bool finger;
        float windowX, windowY;  // window pixels
        Vec2 want;               // logical pixels
        const char* why;
    };
    // Expected values take off the left bar and divide by the scale, which is the same as
    // multiplying by 0.96. For the first case, (300 - 258.75) × 0.96 = 39.6 and 250 × 0.96 = 240;
    // for the third, (324 - 258.75) × 0.96 = 62.64.
    const Case cases[] = {
        {false, 300, 250, {39.6f, 240}, "mouse: the left bar is cut off and the scale undone"},
        {false, 800, 900, {519.6f, 864}, "mouse near the right edge"},
        {true, 324, 250, {62.6f, 240}, "finger: window fractions become logical pixels"},
        {true, 540, 1000, {270, 960}, "finger on the bottom edge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SDL_Event down{};
        if (c.finger) {
            down.type = SDL_FINGERDOWN;
            down.tfinger.windowID = frontEnd->windowId();
            down.tfinger.fingerId = 4;
            // SDL finger events carry fractions of the window, so window pixels are divided by its
            // size: 324 / 1080 = 0.3.
            down.tfinger.x = c.windowX / 1080.0f;
            down.tfinger.y = c.windowY / 1000.0f;
        } else {
            down.type = SDL_MOUSEBUTTONDOWN;
            down.button.windowID = frontEnd->windowId();
            down.button.button = SDL_BUTTON_LEFT;
            down.button.x = static_cast<int>(c.windowX);
            down.button.y = static_cast<int>(c.windowY);
        }
        Push(down);
        // Only the type changes, so the release has the same finger or button and position. It
        // also ends the touch, which would otherwise still be held when the next case begins.
        SDL_Event up = down;
        up.type = c.finger ? SDL_FINGERUP : SDL_MOUSEBUTTONUP;
        Push(up);

        const auto events = frontEnd->pollInput();
        ASSERT_EQ(events.size(), 2u);
        const auto& touch = std::get<TouchEvent>(events[0]);
        EXPECT_EQ(touch.phase, TouchPhase::Down);
        // One logical pixel of slack absorbs rounding to whole pixels on the way, as a window
        // pixel is 0.96 logical pixels wide.
        EXPECT_NEAR(touch.position.x, c.want.x, 1.0f);
        EXPECT_NEAR(touch.position.y, c.want.y, 1.0f);
        EXPECT_EQ(std::get<TouchEvent>(events[1]).phase, TouchPhase::Up);
    }
}

TEST(SdlFrontEnd, QuitsWhenTheWindowCloses) {
    auto frontEnd = OpenLetterboxed();
    ASSERT_TRUE(frontEnd);
    EXPECT_FALSE(frontEnd->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const auto events = frontEnd->pollInput();
    // Asserted because back() on an empty vector is undefined. The last event is the one examined,
    // so others may come before it.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::get<AppEvent>(events.back()), AppEvent::QuitRequested);
    EXPECT_TRUE(frontEnd->quitRequested());
}

TEST(SdlFrontEnd, ScreenshotsAreTheLastShownFrameAtLogicalSize) {
    auto frontEnd = OpenLetterboxed();
    ASSERT_TRUE(frontEnd);
    Renderer& renderer = frontEnd->renderer();
    DrawList list;
    list.add(0, RectItem{.centre = {270, 480}, .size = {100, 100}, .color = {0, 200, 0, 255}});
    renderer.beginFrame({40, 40, 90, 255});
    renderer.draw(list);
    renderer.present();
    // Never presented, so a screenshot taken from the frame under construction would be white at
    // (5, 5).
    renderer.beginFrame(kWhite);  // a frame in the making is not the one on screen

    convoy::testing::TempDir dir;
    ASSERT_TRUE(renderer.writePng(dir.path() / "shot.png"));
    const auto shot = ReadImage(dir.path() / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, kLogicalWidth);
    EXPECT_EQ(shot->height, kLogicalHeight);
    // In window pixels this spot would lie in the left bar; finding the background colour shows
    // that the bars are not part of the screenshot.
    EXPECT_EQ(shot->at(5, 5), (Color{40, 40, 90, 255}));
    EXPECT_EQ(shot->at(270, 480), (Color{0, 200, 0, 255}));
}

// Painted by the software renderer straight into the window (its layer, its translucent rectangles blended
// into the window's own pixels), a frame is the picture the offscreen renderer makes of it.
TEST(SdlFrontEnd, AWindowAtLogicalSizeShowsWhatTheOffscreenRendererPaints) {
    FrontEndSettings settings;
    settings.withAudio = false;
    auto frontEnd = SdlFrontEnd::Open(settings);
    ASSERT_TRUE(frontEnd);
    // Fetched once and read again after every frame. SDL keeps this surface valid until the window
    // is resized, so nothing in the loop may change its size.
    SDL_Surface* window = SDL_GetWindowSurface(SDL_GetWindowFromID(frontEnd->windowId()));
    if (window == nullptr) GTEST_SKIP() << "this video driver keeps no window pixels";
    DrawList list;
    list.add(0, SpriteItem{.picture = "background", .centre = {270, 480}, .size = {540, 960}});
    list.add(1, SpriteItem{.picture = "cell", .centre = {200, 500}, .size = {120, 120}});
    list.add(2, RectItem{.centre = {270, 56}, .size = {540, 112}, .color = {0, 0, 0, 225}});
    // Centre and size are fractional, so the edges fall between pixels: 215.5 ± 50.65 gives x
    // 164.85 to 266.15. Both renderers have to treat such edges alike.
    list.add(2, RectItem{.centre = {215.5f, 480.25f}, .size = {101.3f, 40.7f}, .color = {250, 200, 40, 110}});
    OffscreenRenderer offscreen;
    for (int frame = 0; frame < 3; ++frame) {  // the first paints the layer, the next ones copy it
        SCOPED_TRACE(frame);
        frontEnd->renderer().beginFrame(kSlate);
        frontEnd->renderer().draw(list);
        frontEnd->renderer().present();
        offscreen.beginFrame(kSlate);
        offscreen.draw(list);
        offscreen.present();
        // The window may use another channel order. RGBA32 puts red, green and blue in bytes 0, 1
        // and 2 on any machine, which the comparison below relies on.
        const SurfacePtr shown(SDL_ConvertSurfaceFormat(window, SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(shown);
        const RgbaImage expected = offscreen.pixels();
        int differing = 0;
        for (int y = 0; y < kLogicalHeight; ++y) {
            // Rows are stepped by pitch, counted in bytes, because a surface may pad its rows
            // beyond width × 4.
            const auto* row = static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch;
            for (int x = 0; x < kLogicalWidth; ++x) {
                const Color want = expected.at(x, y);
                const std::uint8_t* got = row + x * 4;
                // Counting gives one failure with a total instead of up to 518,400 separate ones.
                // Alpha is left out of the comparison.
                if (got[0] != want.r || got[1] != want.g || got[2] != want.b) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace convoy::platform::sdl
