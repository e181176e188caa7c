#include "platform/web/browser_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

namespace convoy::platform::web {
namespace {

// The page's callbacks live as long as the page; nothing ever removes them.
std::function<void()>& FrameFunction() {
    static std::function<void()> frame;
    return frame;
}

std::function<void(bool)>& HiddenFunction() {
    static std::function<void(bool)> changed;
    return changed;
}

std::function<std::string()>& StateFunction() {
    static std::function<std::string()> state;
    return state;
}

void CallFrame() { FrameFunction()(); }

bool VisibilityChanged(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* /*data*/) {
    if (HiddenFunction()) HiddenFunction()(event->hidden != 0);
    return false;
}

EM_JS(void, CountShownFrame, (double playedSeconds), {
    Module.convoyFrames = (Module.convoyFrames || 0) + 1;
    Module.convoySeconds = playedSeconds;
    if (Module.convoyFrames == 1 && Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, CallOpenElsewhere, (), {
    if (Module.onGameOpenElsewhere) Module.onGameOpenElsewhere();
});

EM_JS(void, InstallStateReader, (), {
    Module.convoyState = function() { return JSON.parse(UTF8ToString(_convoy_state())); };
});

}  // namespace

// The page's side of OnStateAsked: the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* convoy_state() {
    static std::string text;
    text = StateFunction() ? StateFunction()() : "null";
    return text.c_str();
}

void RunFrames(std::function<void()> frame) {
    FrameFunction() = std::move(frame);
    // No simulated endless loop: the caller returns, so whatever the frame uses must outlive it.
    emscripten_set_main_loop(CallFrame, 0, false);
}

void StopFrames() { emscripten_cancel_main_loop(); }

void SetFrameInterval(int every) {
    static int current = 1;
    every = std::max(every, 1);
    if (every == current) return;
    current = every;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, every);
}

void OnPageHidden(std::function<void(bool hidden)> changed) {
    HiddenFunction() = std::move(changed);
    emscripten_set_visibilitychange_callback(nullptr, false, VisibilityChanged);
}

void FrameShown(double playedSeconds) { CountShownFrame(playedSeconds); }

void ShowGameOpenElsewhere() { CallOpenElsewhere(); }

void OnStateAsked(std::function<std::string()> state) {
    StateFunction() = std::move(state);
    InstallStateReader();
}

}  // namespace convoy::platform::web
