#include "ads/ad_networks_manager.h"

#include <typeinfo>

#include "platform/engine.h"
#include "platform/log.h"

namespace convoy {
namespace {

// The ad manager of a build without an ad network: nothing ever loads, so nothing ever shows.
class NoAdNetworks final : public IAdnetworksManager {
  public:
    void ShowInterstitial(std::string_view) override {}
    void ShowRewardedVideo(RewardedCallback, std::string_view, bool, std::string_view,
                           std::function<void()>) override {}
    bool IsInterstitialLoaded(std::string_view) override { return false; }
    bool IsRewardedVideoReady(std::string_view) override { return false; }
    bool RewardedVideoLoaded(std::string_view) override { return false; }
};

// The registration lives in the running engine, so it leaves with the engine.
platform::SingletonSlot& CurrentSlot() {
    return platform::Engine::current().singletonSlot(typeid(IAdnetworksManager));
}

std::string NameOf(const platform::Component& manager) { return manager.sceneObject().name(); }

}  // namespace

IAdnetworksManager& AdNetworksManager::Unavailable() {
    static NoAdNetworks none;
    return none;
}

IAdnetworksManager& AdNetworksManager::Current() {
    if (auto* registered = dynamic_cast<IAdnetworksManager*>(CurrentSlot().instance.get()))
        return *registered;
    return Unavailable();
}

bool AdNetworksManager::SetCurrentManager(IAdnetworksManager& manager) {
    auto* component = dynamic_cast<platform::Component*>(&manager);
    if (component == nullptr) {
        platform::LogError("###AdNetworks: a current manager must be a scene component");
        return false;
    }
    platform::SingletonSlot& slot = CurrentSlot();
    if (const platform::Component* registered = slot.instance.get()) {
        platform::LogError("###AdNetworks: CurrentManager alreday set to : " + NameOf(*registered) +
                           "   Can't set to " + NameOf(*component));
        return false;
    }
    slot.instance = component->sceneObject().refTo(*component);
    platform::LogDebug("Set CurrentManager: " + NameOf(*component));
    return true;
}

}  // namespace convoy
