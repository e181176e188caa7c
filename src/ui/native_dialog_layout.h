#pragma once

namespace convoy::platform {
class Engine;
}  // namespace convoy::platform

namespace convoy {

class UINativeDialog;

// Builds the desktop's alert dialog, closed: a veil that stops every touch and one window each for one,
// two and three buttons, with a title, a message of up to five lines and the buttons "dialog.button1" to
// "dialog.button3" stacked at the bottom. Build it after every screen it must cover.
UINativeDialog& BuildNativeDialog(platform::Engine& engine);

}  // namespace convoy
