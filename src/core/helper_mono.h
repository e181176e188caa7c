#pragma once

#include "core/singleton_mono.h"

namespace convoy {

// The hidden object that runs the delayed actions and free routines of Coroutines. Made on first use and
// kept across scene loads.
class HelperMono : public SingletonMono<HelperMono> {
  public:
    static constexpr const char* kSingletonObjectName = "MonoHelper";
};

}  // namespace convoy
