#pragma once

#include <string>
#include <string_view>

#include "ads/ad_networks_helper.h"
#include "ads/ad_networks_manager.h"
#include "core/singleton.h"
#include "platform/log.h"

namespace convoy {

// A layer wrapped around an ad manager: every request forwards unchanged to the wrapped manager unless
// the layer overrides it. The wrapped manager is the one configured in `managerToUse`, else the object
// of the class the layer names; without a usable one, the ad manager of the scene.
template <class T>
class AdnetworksManagerExpansionBase : public Singleton<T>, public IAdnetworksManager {
  public:
    // The main layer registers itself as the current manager when it wakes.
    explicit AdnetworksManagerExpansionBase(bool isMain = false) : isMainAdsController(isMain) {}

    bool isMainAdsController = false;
    bool isLog = true;
    platform::ObjectRef<platform::SceneObject> managerToUse;

    IAdnetworksManager& ad() {
        if (wrapped_ == nullptr && managerToUse) {
            for (const auto& component : managerToUse->components()) {
                auto* manager = dynamic_cast<IAdnetworksManager*>(component.get());
                if (manager != nullptr && manager != this) wrapped_ = manager;
            }
            if (wrapped_ == nullptr) {
                platform::LogError("### YOU ASSIGNED WRONG IAdnetworksManager to " + managerToUse->name() +
                                   " !!!");
            }
        }
        if (wrapped_ != nullptr) return *wrapped_;
        return *AdNetworksManager::InstanceAwake();
    }

    platform::SceneObject& ManagerObject() override { return this->sceneObject(); }
    void HideBanner() override { ad().HideBanner(); }
    BannerAdUnit* GetBanner(std::string_view name) override { return ad().GetBanner(name); }
    InterstitialAdUnit* GetInterstitial(std::string_view name) override { return ad().GetInterstitial(name); }
    RewardedAdUnit* GetRewardedVideo(std::string_view name) override { return ad().GetRewardedVideo(name); }
    bool IsInterstitialLoaded(std::string_view name) override { return ad().IsInterstitialLoaded(name); }
    bool IsRewardedVideoReady(std::string_view name) override { return ad().IsRewardedVideoReady(name); }
    bool RewardedVideoLoaded(std::string_view name) override { return ad().RewardedVideoLoaded(name); }
    void ShowBanner(std::string_view name, std::string_view placement, bool isForced) override {
        ad().ShowBanner(name, placement, isForced);
    }
    void ShowInterstitial(std::string_view name) override { ad().ShowInterstitial(name); }
    void ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier) override {
        ad().ShowInterstitial(std::move(onAdClosed), identifier);
    }
    void ShowRewardedVideo(RewardedCallback onRewardVideoWatched, std::string_view identifier, bool isForced,
                           std::string_view placement, std::function<void()> onShowingError) override {
        ad().ShowRewardedVideo(std::move(onRewardVideoWatched), identifier, isForced, placement,
                               std::move(onShowingError));
    }

  protected:
    // The class name of the manager this layer wraps when none is configured.
    virtual std::string_view typeTargetManager() const = 0;

    void awake() override {
        Singleton<T>::awake();
        if (Singleton<T>::Instance() != this) return;
        if (!managerToUse) {
            if (platform::SceneObject* found = AdNetworksHelper::FindSceneObjectOfType(typeTargetManager()))
                managerToUse = found->ref();
        }
        if (isMainAdsController) AdNetworksManager::SetCurrentManager(*this);
    }

  private:
    IAdnetworksManager* wrapped_ = nullptr;
};

}  // namespace convoy
