#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "platform/input.h"

namespace convoy::platform::sdl {

// Turns SDL events into the game's input. Positions arrive already in logical pixels: the window's
// renderer has a logical size, and SDL maps mouse and finger positions through its letterbox.
class InputTranslator {
  public:
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

    bool touching() const { return source_ != Source::None; }
    bool paused() const { return !focused_ || minimised_; }

  private:
    enum class Source { None, Mouse, Finger };

    void mouse(const SDL_Event& event, std::vector<InputEvent>& out);
    void finger(const SDL_Event& event, std::vector<InputEvent>& out);
    void window(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
    void touch(TouchPhase phase, Vec2 position, std::vector<InputEvent>& out);

    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace convoy::platform::sdl
