/*
 * Builds a dark band for the banner area and keeps it in step with the ad manager. The manager can
 * switch it at once through its bannerOverlay callback, while a routine asks the manager again
 * every quarter second. The request is kept apart from what is visible, because the band stays
 * hidden until the manager is initialised.
 */
#include "ads/banner_overlay.h"

#include "ads/ad_networks_manager.h"
#include "platform/engine.h"
#include "platform/ui/ui_layout.h"

namespace convoy {

float BannerOverlay::BannerHeight() {
    // Banners are 50 density-independent pixels tall; logical pixels are at the reference density.
    constexpr float kReferenceDpi = 160.0f;
    return kReferenceDpi / 3.2026143f;
}

void BannerOverlay::SetShown(bool shown) {
    wanted_ = shown;
    const AdNetworksManager* manager = AdNetworksManager::Instance();
    // The band waits for the ad manager to be up before it first shows.
    const bool ready = manager != nullptr && manager->IsInitialized();
    if (band_ && band_->activeSelf() != (shown && ready)) band_->setActive(shown && ready);
}

void BannerOverlay::start() { startRoutine(Follow()); }

platform::Routine BannerOverlay::Follow() {
    while (true) {
        co_await platform::WaitForSeconds{kCheckSeconds};
        if (const AdNetworksManager* manager = AdNetworksManager::Instance()) {
            // A direct SetShown(true) lasts only until this check, unless a banner is showing or
            // the band is always on.
            SetShown(manager->isShowBannerOverlayAlways || manager->IsBannerShowing());
        }
    }
}

BannerOverlay& AddBannerOverlay(platform::Engine& engine, AdNetworksManager& manager) {
    using namespace platform::layout;
    platform::SceneObject& root = engine.createObject("[_] BannerOverlay", &manager.sceneObject());
    platform::SceneObject& band = Strip(root, "ImageBannerOverlay", 0.0f, BannerOverlay::BannerHeight());
    Plain(band, platform::Color{0, 0, 0, 178}, false);
    band.setActive(false);
    // The component sits on the root, so hiding the band leaves the object that runs Follow
    // active.
    auto& overlay = root.addComponent<BannerOverlay>(band.ref());
    manager.bannerOverlay = [ref = root.refTo(overlay)](bool on) {
        if (ref) ref->SetShown(on);
    };
    return overlay;
}

}  // namespace convoy
