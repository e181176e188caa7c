#pragma once

#include <string>

#include "platform/routine.h"
#include "ui/hud_parts.h"

namespace convoy {

// The wave banners over the board (a new wave, a lost one with a tip) and the round's progress bar. The
// banners are routines the wave loop waits for.
class HudBanners {
  public:
    explicit HudBanners(const HudParts& parts) : parts_(parts) {}

    platform::Routine EnableNewWave(std::string text) const;
    platform::Routine EnableGameOver(std::string title, std::string description) const;
    // The round being fought and how far through it the waves are.
    void UpdateWaveProgress() const;

  private:
    const HudParts& parts_;
};

}  // namespace convoy
