/*
 * Brings the mediation SDK up and puts one set of ad units into force. Initialize selects the
 * settings and starts two routines, one passing the consent and one asking the SDK to start until
 * it answers. The answer comes back through the event hub created in awake, and a short routine
 * then marks the manager initialised and starts the units. update pumps the SDK every frame. The
 * settings in use are held by raw pointer, and Reset or onDestroy disposes of their units.
 */
#include "ads/ad_networks_manager.h"

#include <typeinfo>

#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads/remote_values.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services.h"

namespace convoy {
namespace {

// Ad logging, switched by the manager at creation.
bool isLogging = true;

// The slot is keyed by the interface type, so that a layer wrapped around the manager can be
// registered as the current one.
platform::SingletonSlot& CurrentSlot() {
    return platform::Engine::current().singletonSlot(typeid(IAdnetworksManager));
}

}  // namespace

AdNetworksManager::AdNetworksManager(AdsSettings settingsDefault, platform::MediationSdk& sdk,
                                     RemoteValues& remote)
    : settingsDefault_(std::move(settingsDefault)),
      sdk_(sdk),
      remote_(remote),
      helper_(*this, remote),
      intervals_(&remote) {}

AdNetworksManager::~AdNetworksManager() = default;

IAdnetworksManager* AdNetworksManager::Current() {
    // The slot holds a plain component, so a cross cast is needed to reach its manager interface;
    // with nothing registered the cast gives null and the scene's manager answers.
    if (auto* registered = dynamic_cast<IAdnetworksManager*>(CurrentSlot().instance.get())) return registered;
    return Instance();
}

bool AdNetworksManager::SetCurrentManager(IAdnetworksManager& manager) {
    auto* component = dynamic_cast<platform::Component*>(&manager);
    if (component == nullptr) {
        platform::LogError("###AdNetworks: a current manager must be a scene component");
        return false;
    }
    platform::SingletonSlot& slot = CurrentSlot();
    if (const platform::Component* registered = slot.instance.get()) {
        platform::LogError(
            "###AdNetworks: CurrentManager alreday set to : " + registered->sceneObject().name() +
            "   Can't set to " + component->sceneObject().name());
        return false;
    }
    slot.instance = component->sceneObject().refTo(*component);
    platform::LogDebug("Set CurrentManager: " + component->sceneObject().name());
    return true;
}

void AdNetworksManager::Log(std::string_view msg) { LogParts({msg}); }

void AdNetworksManager::LogParts(std::initializer_list<std::string_view> parts) {
    if (isLogging) platform::LogDebugJoined("### [ADS]: ", parts);
}

AllInOneMainThreadDispatcher& AdNetworksManager::dispatcher() { return *dispatcher_; }

void AdNetworksManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    isLogging = isLog_;
    Log("Awake Adnetworks");
    dispatcher_ = sceneObject().getComponent<AllInOneMainThreadDispatcher>();
    if (dispatcher_ == nullptr) dispatcher_ = &sceneObject().addComponent<AllInOneMainThreadDispatcher>();
    // The order matters: the hub needs the dispatcher, and the handler and SDK listener must be in
    // place before Initialize below can lead to an SDK report.
    hub_ = std::make_unique<MediationEventHub>(*dispatcher_);
    hubToken_ = hub_->events.Add([this](const platform::MediationEvent& event) { OnSdkEvent(event); });
    sdk_.SetListener(hub_.get());
    // Until the player has answered, ads start with the answer stored last time, or with no consent.
    if (autoInitialize && !isInitialized_) Initialize(nullptr, StoredConsent());
    if (isShowBannerOverlay && isShowBannerOverlayAlways) SetBannerOverlay(true);
}

void AdNetworksManager::start() { placements_.RetrievePlacements(remote_); }

void AdNetworksManager::update() {
    sdk_.Pump();
    // Covers remote values that arrive after start; once the placements are retrieved this does
    // nothing.
    if (!placements_.isRetrieved() && remote_.IsUpdated()) placements_.RetrievePlacements(remote_);
}

void AdNetworksManager::onDestroy() {
    // A duplicate left awake before it set the listener, so it must not clear the one the real
    // instance set.
    if (Instance() == this) {
        sdk_.SetListener(nullptr);
        if (adsSettingsToUse_ != nullptr) adsSettingsToUse_->Dispose();
        adsSettingsToUse_ = nullptr;
    }
    Singleton::onDestroy();
}

// With no stored answer the default 0 counts as no consent.
bool AdNetworksManager::StoredConsent() { return platform::Prefs().getInt(kStoredConsentKey, 0) == 1; }

void AdNetworksManager::Initialize(AdsSettings* settings, bool GDPRConsent) {
    if (settings == nullptr) settings = &settingsDefault_;
    Log("INIT");
    const BannerAdUnit* banner = settings->bannerUnits.adUnit.get();
    Log("INIT   " + (banner != nullptr ? banner->identifier() : std::string()) + "  " +
        (GDPRConsent ? "True" : "False"));
    // Reset clears adsSettingsToUse_, but settings is a separate copy of the pointer.
    // CheckForceInit can therefore pass the current settings back in: their units are disposed of
    // and the same object is put into force again.
    if (adsSettingsToUse_ != nullptr) Reset();
    adsSettingsToUse_ = settings;
    gdprConcent_ = GDPRConsent;
    isInitAllowed_ = true;
    // Routines of an earlier call are stopped first, or two retry loops would ask the SDK side by
    // side.
    stopRoutine(consentRoutine_);
    stopRoutine(initRoutine_);
    consentRoutine_ = startRoutine(PassConsent());
    initRoutine_ = startRoutine(InitSdk());
}

void AdNetworksManager::OnConsentChanged(bool consent) {
    Log(std::string("Consent changed: ") + (consent ? "True" : "False"));
    gdprConcent_ = consent;
    sdk_.SetHasUserConsent(consent);
}

platform::Routine AdNetworksManager::PassConsent() {
    // One frame of waiting here against three in InitSdk puts the consent into the SDK before it
    // is asked to start. The value is read after the wait, so an answer changed in between is the
    // one passed.
    co_await platform::NextFrame{};
    Log("INIT set consent");
    sdk_.SetHasUserConsent(gdprConcent_);
}

platform::Routine AdNetworksManager::InitSdk() {
    for (int frame = 0; frame < 3; ++frame) co_await platform::NextFrame{};
    // Set before the SDK is asked, because OnSdkEvent drops an Initialized report while this is
    // false.
    isWaitInit_ = true;
    Log("INIT 1");
    Log("INIT max init sdk");
    sdk_.Initialize();
    while (isWaitInit_) {
        co_await platform::WaitForSeconds{kReInitSeconds};
        // The answer may have come during the wait. Without one, the SDK is asked at 0, 3, 6 s and
        // so on, counted from the first request.
        if (!isWaitInit_) break;
        Log("RE-Init!");
        if (!isInitialized_) sdk_.Initialize();
    }
}

void AdNetworksManager::OnSdkEvent(const platform::MediationEvent& event) {
    // The first report clears isWaitInit_, so a repeated one does not start the units twice.
    if (event.kind == platform::MediationEvent::Kind::Initialized && isWaitInit_) {
        OnSdkInitialized(event.consentDialogShown);
    }
}

void AdNetworksManager::OnSdkInitialized(bool consentDialogShown) {
    Log(std::string("SDK initialized, consent dialog: ") + (consentDialogShown ? "shown" : "not shown"));
    isWaitInit_ = false;
    stopRoutine(unitsRoutine_);
    // The manager is a parameter, not a capture: captures live in the lambda object, which is gone
    // at the end of this statement, while the coroutine frame keeps its parameters.
    unitsRoutine_ = startRoutine([](AdNetworksManager& self) -> platform::Routine {
        co_await platform::WaitForSecondsRealtime{0.1};
        // The flag and the time are set before the units start, so code they call already sees an
        // initialised manager and a current initTime.
        self.isInitialized_ = true;
        self.initTime_ = self.engine().time().time();
        if (self.isMaxDebugging) self.sdk_.ShowMediationDebugger();
        Log("AdUnits Inited!");
        if (self.adsSettingsToUse_ != nullptr) self.adsSettingsToUse_->Initialize(self.gdprConcent_, self);
    }(*this));
}

void AdNetworksManager::CheckForceInit() {
    // Initialize sets isInitAllowed_, so a request made before the first Initialize cannot start
    // the SDK ahead of the chain.
    if (isInitialized_ || !isInitAllowed_) return;
    // The initialisation under way answers for this request too: restarting it would never let it finish.
    if (engine().routines().isRunning(initRoutine_) || engine().routines().isRunning(unitsRoutine_)) return;
    Log("###FORCE INIT11");
    Initialize(adsSettingsToUse_, gdprConcent_);
}

void AdNetworksManager::Reset() {
    Log("Reset");
    // The banner is hidden while its settings are still in force; after the lines below the
    // manager no longer has a unit to find.
    HideBanner();
    if (adsSettingsToUse_ != nullptr) adsSettingsToUse_->Dispose();
    adsSettingsToUse_ = nullptr;
}

// Null means that no settings are in force, that the format has no default unit, or that the type
// is none.
AdUnit* AdNetworksManager::DefaultUnit(AdUnitType type) const {
    if (adsSettingsToUse_ == nullptr) return nullptr;
    switch (type) {
        case AdUnitType::banner:
            return adsSettingsToUse_->bannerUnits.adUnit.get();
        case AdUnitType::interstitial:
            return adsSettingsToUse_->interstitialUnits.adUnit.get();
        case AdUnitType::rewarded_video:
            return adsSettingsToUse_->rewardedVideoUnits.adUnit.get();
        case AdUnitType::none:
            break;
    }
    return nullptr;
}

bool AdNetworksManager::IsAdsAllowed() const {
    // With several checkers the last one registered decides.
    return isAdsAllowed_.empty() || isAdsAllowed_.back()();
}

void AdNetworksManager::setBlockLoading(bool blocked) {
    // The flag is kept even when no settings are in force; otherwise it is also handed to their
    // units.
    isNotReadyDebug_ = blocked;
    if (adsSettingsToUse_ != nullptr) adsSettingsToUse_->setNotReadyDebug(blocked);
}

void AdNetworksManager::SetBannerOverlay(bool isBannerShowing) {
    if (isShowBannerOverlay && bannerOverlay) bannerOverlay(isBannerShowing);
}

void AdNetworksManager::TriggerPauseForAds() {
    Log("Trigger paause for ads");
    // The second log line tells whether anyone was listening when the pause was asked for.
    if (!onPauseForAds.Empty()) {
        Log("Triggered paause for ads OK");
        onPauseForAds.Raise();
    }
}

}  // namespace convoy
