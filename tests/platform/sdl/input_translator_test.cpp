/*
 * Feeds scripted SDL events through the input translator and compares all it emits with an
 * expected list of touches and app events. Small builders make the SDL events, a table pairs each
 * sequence with its outcome, and one loop runs the table. The order inside a row matters, because
 * the translator remembers between events what is held down, where it last was and whether the app
 * is paused.
 */
#include "platform/sdl/input_translator.h"

#include <gtest/gtest.h>

#include <vector>

namespace convoy::platform::sdl {
namespace {

// Motion and button events use different members of the SDL_Event union, so the type decides which
// one is filled, and `button` is ignored for motion. `which` names the mouse; SDL_TOUCH_MOUSEID
// there marks a mouse event SDL made out of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        event.button.button = button;
    }
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

TouchEvent Touch(TouchPhase phase, float x, float y) { return {phase, {x, y}}; }

// `want` is the complete output, so an event that must be swallowed is expressed by leaving it
// out.
struct TranslationCase {
    std::vector<SDL_Event> events;
    std::vector<InputEvent> want;
    const char* why;
};

const TranslationCase kCases[] = {
    {{Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 12, 25),
      Mouse(SDL_MOUSEBUTTONUP, 14, 30), Mouse(SDL_MOUSEMOTION, 50, 50)},
     {Touch(TouchPhase::Down, 10, 20), Touch(TouchPhase::Move, 12, 25), Touch(TouchPhase::Up, 14, 30)},
     "the left button is a finger; hovering is not a touch"},
    {{Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEMOTION, 12, 25)},
     {},
     "other buttons are not touches"},
    {{Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f),
      Finger(SDL_FINGERUP, 7, 1.0f, 1.0f)},
     {Touch(TouchPhase::Down, 270, 240), Touch(TouchPhase::Move, 405, 480), Touch(TouchPhase::Up, 540, 960)},
     "fingers arrive as fractions of the logical screen"},
    {{Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
      Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
      Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f)},
     {Touch(TouchPhase::Down, 54, 96), Touch(TouchPhase::Up, 270, 480), Touch(TouchPhase::Down, 0, 0)},
     "a second finger is ignored until the first lifts"},
    {{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 10, 10),
      Mouse(SDL_MOUSEBUTTONUP, 10, 10), Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)},
     {Touch(TouchPhase::Down, 270, 480)},
     "the mouse waits while a finger is down, and touch echoes as mouse are dropped"},
    {{Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
      Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
     {AppEvent::Pause, AppEvent::Resume},
     "losing focus then minimising is one pause; resumed only when restored and focused"},
    {{Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
      Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_RESIZED)},
     {AppEvent::Pause, AppEvent::Resume},
     "minimise and restore; gaining focus while focused changes nothing"},
    {{Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), Mouse(SDL_MOUSEMOTION, 110, 210),
      Window(SDL_WINDOWEVENT_FOCUS_LOST), Mouse(SDL_MOUSEMOTION, 300, 300)},
     {Touch(TouchPhase::Down, 100, 200), Touch(TouchPhase::Move, 110, 210), Touch(TouchPhase::Up, 110, 210),
      AppEvent::Pause},
     "pausing lifts a held finger where it last was"},
    {{Quit()}, {AppEvent::QuitRequested}, "closing the window asks to quit"},
};

TEST(InputTranslator, TranslatesSdlEvents) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // Each row gets its own translator, since some rows end with a finger still down, which
        // would block the touches of the next.
        InputTranslator translator;
        std::vector<InputEvent> got;
        // Output is appended to `got`, so one vector gathers the results of the whole sequence in
        // order.
        for (const auto& event : c.events) translator.translate(event, got);
        EXPECT_EQ(got, c.want);
    }
}

}  // namespace
}  // namespace convoy::platform::sdl
