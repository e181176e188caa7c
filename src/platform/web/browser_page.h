#pragma once

#include <functional>
#include <string>

namespace convoy::platform::web {

// The page calls the frame function at its display rate (the browser's animation frames) for as long as
// the tab lives; nothing may block in between, or the page stops drawing and answering input.
void RunFrames(std::function<void()> frame);
void StopFrames();

// Asks for one frame in every `every` animation frames (1: every frame; 2: half the display rate).
void SetFrameInterval(int every);

// Called with true when the tab is hidden (switched away, minimised, closed) and with false when it shows
// again. It runs at once from the page's event: a hidden tab draws no more frames, so a frame loop would
// only hear of it after the player came back.
void OnPageHidden(std::function<void(bool hidden)> changed);

// Counts the frames drawn, for the page (it hides its loading text at the first) and for browser tests,
// which also read the game time played so far: the browser's frame rate says nothing about it.
void FrameShown(double playedSeconds);

// Shows the page's own message, in place of the game, that the game is open in another tab of this browser
// (the page picks its text by the browser's language, as the game does; it cannot read the player's own
// choice from a save it must not open).
void ShowGameOpenElsewhere();

// Lets the page read the game's state as JSON (`Module.convoyState()` answers it parsed), for browser
// tests that follow what the game shows instead of guessing from pixels.
void OnStateAsked(std::function<std::string()> state);

}  // namespace convoy::platform::web
