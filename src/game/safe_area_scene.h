#pragma once

#include "platform/component.h"

namespace convoy {

// Black over the strips of the screen a simulated phone cuts out, drawn over everything, so a picture of
// the desktop game shows what a notched phone would hide.
class SimulatedCutOuts : public platform::ComponentOf<SimulatedCutOuts> {
  public:
    static constexpr const char* ObjectName = "SimulatedCutOuts";
    // Sizes the strips to the current display: none when it has no cut-outs.
    void Fit();
};

// Keeps every panel of the scene clear of the display's cut-outs. Of the pieces of interface laid out on
// the screen itself, each full-screen panel and each bar along the top or bottom edge gets a
// SafeZoneMover (once) and is aligned at once; anything else anchored to the top edge gets a TopSafeArea.
// Call when the scene is built and again whenever the display changes.
void KeepInterfaceSafe(platform::Engine& engine);

}  // namespace convoy
