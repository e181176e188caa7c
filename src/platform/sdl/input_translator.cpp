/*
 * Each SDL event goes by type to the mouse, finger or window handler, which appends what the game
 * should see to the caller's vector; other types add nothing. Mouse and fingers share one pointer:
 * whichever presses first holds `source_` until its release, so a Down gets its own Moves and one
 * Up before another Down can come. Both emit through `touch`, which keeps the last position and
 * frees the source on Up. The window handler folds focus and minimising into one paused state and
 * reports only its changes.
 */
#include "platform/sdl/input_translator.h"

namespace convoy::platform::sdl {

void InputTranslator::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            mouse(event, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            finger(event, out);
            break;
        case SDL_WINDOWEVENT:
            window(event.window, out);
            break;
        case SDL_QUIT:
            out.emplace_back(AppEvent::QuitRequested);
            break;
        default:
            break;
    }
}

void InputTranslator::mouse(const SDL_Event& event, std::vector<InputEvent>& out) {
    // Touch screens also report their fingers as a mouse; the finger events already carry them.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only as a drag: hovering with no button held adds nothing, nor does the
        // mouse while a finger plays.
        if (source_ == Source::Mouse) {
            touch(TouchPhase::Move, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                  out);
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    if (event.type == SDL_MOUSEBUTTONDOWN && source_ == Source::None) {
        source_ = Source::Mouse;
        touch(TouchPhase::Down, at, out);
    } else if (event.type == SDL_MOUSEBUTTONUP && source_ == Source::Mouse) {
        touch(TouchPhase::Up, at, out);
    }
}

void InputTranslator::finger(const SDL_Event& event, std::vector<InputEvent>& out) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as fractions of the drawing area, so 0.5 across becomes half of
    // `kLogicalWidth`.
    const Vec2 at{finger.x * kLogicalWidth, finger.y * kLogicalHeight};
    if (event.type == SDL_FINGERDOWN) {
        if (source_ != Source::None) return;  // one finger plays; the others are ignored
        source_ = Source::Finger;
        finger_ = finger.fingerId;
        touch(TouchPhase::Down, at, out);
        return;
    }
    // When a pause has already lifted the touch, the source is None, so the real finger's later
    // moves and lift end here and no second Up is sent.
    if (source_ != Source::Finger || finger.fingerId != finger_) return;
    touch(event.type == SDL_FINGERUP ? TouchPhase::Up : TouchPhase::Move, at, out);
}

void InputTranslator::window(const SDL_WindowEvent& event, std::vector<InputEvent>& out) {
    // Taken before the flags change, so only a real switch is reported: losing focus and then
    // being minimised gives one Pause, and Resume waits until both are undone.
    const bool wasPaused = paused();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        default:
            return;
    }
    if (paused() == wasPaused) return;
    // A finger held while the window goes away would never lift; lift it where it last was.
    if (paused() && touching()) touch(TouchPhase::Up, last_, out);
    out.emplace_back(paused() ? AppEvent::Pause : AppEvent::Resume);
}

void InputTranslator::touch(TouchPhase phase, Vec2 position, std::vector<InputEvent>& out) {
    last_ = position;
    if (phase == TouchPhase::Up) source_ = Source::None;
    out.emplace_back(TouchEvent{phase, position});
}

}  // namespace convoy::platform::sdl
