#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/frame_pacer.h"
#include "platform/input.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/renderer.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window_renderer.h"

namespace convoy::platform::sdl {

struct FrontEndSettings {
    std::string title = "Convoy";
    int windowWidth = kLogicalWidth;
    int windowHeight = kLogicalHeight;
    int framesPerSecond = 60;
    std::filesystem::path artDirectory = PictureCatalog::DefaultDirectory();
    FontFiles fonts = DefaultFontFiles();
    bool withAudio = true;
    // Where rasterised pictures are kept from run to run; none when empty.
    std::filesystem::path rasterCache;
};

// The desktop game's window, screen, input and speakers. The host loop reads:
//   while (!frontEnd->quitRequested()) { frontEnd->waitForNextFrame(); for (e : frontEnd->pollInput()) ...;
//                                        renderer().beginFrame(..); renderer().draw(list);
//                                        renderer().present(); }
class SdlFrontEnd {
  public:
    // Null, with the reason logged, when there is no video driver or the window cannot be made.
    static std::unique_ptr<SdlFrontEnd> Open(const FrontEndSettings& settings = {});
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    Renderer& renderer() { return *renderer_; }
    AudioOutput& audio();
    FramePacer& pacer() { return pacer_; }

    // Everything that happened since the last call, in order.
    std::vector<InputEvent> pollInput();
    // Sleeps until the next frame is due at the pacer's rate.
    void waitForNextFrame();
    bool quitRequested() const { return quitRequested_; }
    bool paused() const { return input_.paused(); }

    std::uint32_t windowId() const;
    // Takes the window off the screen at once, before the game's slower teardown (saving, the audio
    // thread); drawing goes on into the hidden window if asked.
    void hideWindow();

  private:
    SdlFrontEnd() = default;

    bool videoStarted_ = false;
    WindowPtr window_;
    std::unique_ptr<WindowRenderer> renderer_;
    std::unique_ptr<AudioOutput> audio_;
    InputTranslator input_;
    FramePacer pacer_;
    bool quitRequested_ = false;
};

}  // namespace convoy::platform::sdl
