#pragma once

#include "core/singleton.h"
#include "platform/object_ref.h"

namespace convoy {

class AdNetworksManager;

// The dark band under the banner area, so the banner never covers game content. It follows the
// manager: always up when the manager keeps it so, otherwise exactly while a banner is showing.
class BannerOverlay : public platform::ComponentOf<BannerOverlay> {
  public:
    // The banner's height on a phone of the reference density, in logical pixels.
    static float BannerHeight();
    static constexpr double kCheckSeconds = 0.25;

    explicit BannerOverlay(platform::ObjectRef<platform::SceneObject> band) : band_(std::move(band)) {}

    void SetShown(bool shown);
    bool isShown() const { return wanted_; }

  protected:
    void start() override;

  private:
    platform::Routine Follow();

    platform::ObjectRef<platform::SceneObject> band_;
    bool wanted_ = false;
};

// Builds the band (hidden) under its own root and hands the manager the switch.
BannerOverlay& AddBannerOverlay(platform::Engine& engine, AdNetworksManager& manager);

}  // namespace convoy
