#pragma once

#include <string>

#include "platform/routine.h"

namespace convoy {

// Where the end-of-wave routines show their banners (the HUD); each routine ends when its banner has.
class IWaveBanner {
  public:
    virtual ~IWaveBanner() = default;
    virtual platform::Routine EnableGameOver(std::string title, std::string description) = 0;
    virtual platform::Routine EnableNewWave(std::string title) = 0;
};

}  // namespace convoy
