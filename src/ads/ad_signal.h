#pragma once

#include "core/signal.h"

namespace convoy {

// The events the ad layer raises to the game and to its own parts.
template <class... Args>
using AdSignal = Signal<Args...>;

}  // namespace convoy
