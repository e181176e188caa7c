#pragma once

#include <string>
#include <string_view>

#include "ads/ad_networks_helper.h"
#include "ads/ad_networks_manager.h"
#include "ads/i_adnetworks_initializer.h"
#include "core/singleton.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace convoy {

// A link of the ad start-up chain: it waits for its one condition, and passes initialisation on to the
// next link exactly once, when the condition is met and it has been asked (or asks itself on the
// condition, with `isAutoInitOnConditions`), whichever comes last. The next link is the scene object
// configured in `managerToUse`, else the object of the type the link names; without a usable one, the ad
// manager.
template <class T>
class AdnetworksInitializerBase : public Singleton<T>, public IAdnetworksInitializer {
  public:
    bool isAutoInitOnConditions = false;  // NOLINT(readability-identifier-naming): the design's switch
    bool isLog = true;                    // NOLINT(readability-identifier-naming): the design's switch
    platform::ObjectRef<platform::SceneObject> managerToUse;

    void Initialize(bool GDPRConsent) override {
        isInitializeReady_ = true;
        Log(std::string("Initialize gdpr: ") + (GDPRConsent ? "True" : "False"));
        if (isConditionsMet_ && !isInitializedAlready_) {
            Log("Initalize... 1");
            isInitializedAlready_ = true;
            if (IAdnetworksInitializer* next = ad()) next->Initialize(GDPRConsent);
        }
    }

    void Initialize(AdsSettings* settings, bool GDPRConsent) override {
        settings_ = settings;
        isInitializeReady_ = true;
        Log(std::string("Initialize +sett gdpr: ") + (GDPRConsent ? "True" : "False"));
        if (!isConditionsMet_ || isInitializedAlready_) {
            Log(std::string("cond: ") + (isConditionsMet_ ? "True" : "False") +
                " initedAlre: " + (isInitializedAlready_ ? "True" : "False"));
            return;
        }
        Log("Initalize... 2");
        isInitializedAlready_ = true;
        if (IAdnetworksInitializer* next = ad()) next->Initialize(settings, GDPRConsent);
    }

    bool isConditionsMet() const { return isConditionsMet_; }
    bool isInitializedAlready() const { return isInitializedAlready_; }

  protected:
    // The type name of the next link.
    virtual std::string_view typeTargetManager() const = 0;

    void ConditionsMet() {
        Log("Conditions met");
        isConditionsMet_ = true;
        if (isAutoInitOnConditions || isInitializeReady_) {
            Log("OnConditions init...");
            // Through the virtual call, so a link that brings its own consent puts it in.
            this->Initialize(settings_, true);
        }
    }

    // The next link is looked up when it is first needed, so the links may be made in any order.
    IAdnetworksInitializer* ad() {
        if (!managerToUse) {
            if (platform::SceneObject* found = AdNetworksHelper::FindSceneObjectOfType(typeTargetManager()))
                managerToUse = found->ref();
        }
        if (managerToUse) {
            for (const auto& component : managerToUse->components()) {
                if (auto* link = dynamic_cast<IAdnetworksInitializer*>(component.get())) return link;
            }
            platform::LogError("### YOU ASSIGNED WRONG IAdnetworksInitializer to " + managerToUse->name() +
                               " !!!");
        }
        return AdNetworksManager::Instance();
    }

    void Log(const std::string& message) const {
        if (isLog) platform::LogDebug("###AdInit " + this->sceneObject().name() + " : " + message);
    }

    AdsSettings* settings_ = nullptr;
    bool isInitializeReady_ = false;
    bool isConditionsMet_ = false;
    bool isInitializedAlready_ = false;
};

}  // namespace convoy
