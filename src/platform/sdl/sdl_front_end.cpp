/*
 * Builds the window, renderer and audio output in dependency order and takes them down again. Open
 * returns null at the first step that fails, and the destructor then cleans up whatever had been
 * made so far. Once running, the host alternates waitForNextFrame, which asks the pacer how long
 * to sleep, with pollInput, which drains SDL's queue through the translator and notes a quit
 * request. Without audio wanted, a recording output takes the speakers' place, so audio() has an
 * object to return either way.
 */
#include "platform/sdl/sdl_front_end.h"

#include <SDL2/SDL_image.h>

#include "platform/log.h"
#include "platform/profile.h"
#include "platform/sdl/display_check.h"

namespace convoy::platform::sdl {
namespace {

// A missing icon only costs a warning; the window opens without it.
void SetWindowIcon(SDL_Window* window, const PictureCatalog& catalog) {
    const auto file = catalog.resolve("icon");
    const SurfacePtr icon(file ? IMG_Load(file->c_str()) : nullptr);
    if (!icon) {
        LogWarning("window icon missing: " + catalog.directory().string() + "/icon");
        return;
    }
    SDL_SetWindowIcon(window, icon.get());
}

// Counts from an arbitrary start, so only differences between two readings mean anything.
double MonotonicSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Open(const FrontEndSettings& settings) {
    // One finger is one touch: SDL must not echo touches as mouse clicks or the mouse as touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Frame timing is left to the pacer, so the renderer must not wait for the display as well.
    // Both render hints have to be set before the renderer and its textures are created.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    // The constructor is private, which make_unique cannot reach.
    std::unique_ptr<SdlFrontEnd> frontEnd(new SdlFrontEnd());
    frontEnd->videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!frontEnd->videoStarted_) {
        LogError(std::string("no video: ") + SDL_GetError());
        return nullptr;
    }
    // Every real driver failed and SDL fell back to one that shows nothing: a window nobody could see.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Setting SDL_VIDEODRIVER is taken as asking for such a driver on purpose, so then it is let
    // through.
    if (driver != nullptr && IsInvisibleDriver(driver) && !ProcessEnvironment("SDL_VIDEODRIVER")) {
        LogError(std::string("no display: SDL could only start its '") + driver + "' video driver");
        return nullptr;
    }
    frontEnd->window_.reset(SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.windowWidth,
        settings.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!frontEnd->window_) {
        LogError(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    const PictureCatalog catalog(settings.artDirectory);
    SetWindowIcon(frontEnd->window_.get(), catalog);
    // A quarter of the logical size in each direction is the smallest the player can drag it.
    SDL_SetWindowMinimumSize(frontEnd->window_.get(), kLogicalWidth / 4, kLogicalHeight / 4);
    frontEnd->renderer_ = std::make_unique<WindowRenderer>(frontEnd->window_.get(), catalog, settings.fonts);
    if (!frontEnd->renderer_->ready()) return nullptr;
    if (!settings.rasterCache.empty()) frontEnd->renderer_->keepRastersIn(settings.rasterCache);
    if (settings.withAudio) {
        frontEnd->audio_ = std::make_unique<SdlAudioOutput>();
    } else {
        frontEnd->audio_ = std::make_unique<RecordingAudioOutput>();
    }
    frontEnd->pacer_.setTarget(settings.framesPerSecond);
    return frontEnd;
}

SdlFrontEnd::~SdlFrontEnd() {
    // The window goes first: closing the audio device waits for its thread.
    renderer_.reset();
    window_.reset();
    audio_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

AudioOutput& SdlFrontEnd::audio() { return *audio_; }

std::vector<InputEvent> SdlFrontEnd::pollInput() {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) input_.translate(event, events);
    for (const auto& happened : events) {
        // The quit event is still handed to the caller; the flag also stays set for quitRequested,
        // and nothing here clears it.
        if (const auto* app = std::get_if<AppEvent>(&happened); app && *app == AppEvent::QuitRequested) {
            quitRequested_ = true;
        }
    }
    return events;
}

void SdlFrontEnd::waitForNextFrame() {
    const double wait = pacer_.waitBeforeFrame(MonotonicSeconds());
    // Fractions of a millisecond are cut off: a wait of 0.0167 seconds sleeps for 16.
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void SdlFrontEnd::hideWindow() {
    SDL_HideWindow(window_.get());
    // Lets the window system handle the hiding now, without waiting for the next pollInput; input
    // gathered meanwhile stays queued.
    SDL_PumpEvents();
}

std::uint32_t SdlFrontEnd::windowId() const { return SDL_GetWindowID(window_.get()); }

}  // namespace convoy::platform::sdl
