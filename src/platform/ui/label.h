#pragma once

#include "platform/ui/text_label.h"

namespace convoy::platform {

// The screen's text component under the name the loading screen first knew it by.
using Label = TextLabel;

}  // namespace convoy::platform
