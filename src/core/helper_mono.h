#pragma once

#include "platform/component.h"

namespace convoy {

// The hidden object that runs the delayed actions and free routines of Coroutines. Made on first use
// ("MonoHelper") and kept across scene loads.
class HelperMono : public platform::ComponentOf<HelperMono> {
  public:
    static constexpr const char* ObjectName = "MonoHelper";

    static HelperMono& instance();
};

}  // namespace convoy
