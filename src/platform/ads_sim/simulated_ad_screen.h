#pragma once

#include "platform/component.h"
#include "platform/mediation_sdk.h"
#include "platform/object_ref.h"
#include "platform/ui/text_label.h"

namespace convoy::platform {

class SimulatedMediationSdk;

// The full-screen test ad: a plain card that counts the ad's seconds down, shows its close button after
// a while and, for a rewarded video, earns the reward when the count reaches zero.
class SimulatedAdScreen : public ComponentOf<SimulatedAdScreen> {
  public:
    SimulatedAdScreen(SimulatedMediationSdk& sdk, MediationFormat format, double adSeconds,
                      double closeAfterSeconds);
    SimulatedAdScreen(const SimulatedAdScreen&) = delete;
    SimulatedAdScreen& operator=(const SimulatedAdScreen&) = delete;

    bool isCloseUp() const { return elapsed_ >= closeAfterSeconds_; }
    double remainingSeconds() const;

  protected:
    void awake() override;
    void update() override;

  private:
    void Refresh();

    SimulatedMediationSdk& sdk_;
    MediationFormat format_;
    double adSeconds_;
    double closeAfterSeconds_;
    double elapsed_ = 0.0;
    bool watched_ = false;
    ObjectRef<TextLabel> countdown_;
    ObjectRef<TextLabel> note_;
    ObjectRef<SceneObject> close_;
};

// The test banner, centred on the bottom (or top) edge of the screen.
SceneObject& BuildSimulatedBanner(bool atTop, float height);

}  // namespace convoy::platform
