#pragma once

#include "platform/signal.h"

namespace convoy {

// The events the ad layer raises to the game and to its own parts.
template <class... Args>
using AdSignal = platform::Signal<Args...>;

}  // namespace convoy
