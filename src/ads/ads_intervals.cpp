/*
 * Decides whether enough time has passed for another interstitial. AdsIntervals keeps the run's
 * start and the last close, RemoteInterval picks a local or remote delay, and IntervalsSetting
 * compares the two. The start is set lazily, so the public time methods call CheckInit before they
 * touch the times.
 */
#include "ads/ads_intervals.h"

#include "ads/ad_networks_manager.h"
#include "ads/remote_values.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace convoy {

double AdsIntervals::Now() { return platform::GameClock().monotonicSeconds(); }

void AdsIntervals::CheckInit() {
    if (initTime_) return;
    // The run began when the engine's clock started, however late the first question comes.
    initTime_ = Now() - platform::Engine::current().time().unscaledTime();
    // Until an ad closes, the wait is measured from the start of the run.
    lastShowTime_ = *initTime_;
}

void AdsIntervals::OnAdsWatch() {
    // Must come before the assignment: a later first CheckInit would overwrite the close time with
    // the start.
    CheckInit();
    lastShowTime_ = Now();
}

double AdsIntervals::secondsAfterLastAds() {
    CheckInit();
    return Now() - lastShowTime_;
}

double AdsIntervals::secondsAfterInit() {
    CheckInit();
    return Now() - *initTime_;
}

float RemoteInterval::Delay(const RemoteValues* remote) const {
    if (!isRemote || remote == nullptr || !remote->IsUpdated()) return delay;
    return remote->GetFloat(remoteDelayKeyCurrent(), delay);
}

double IntervalsSetting::DelayCurrent(AdsIntervals& clock) const {
    const RemoteInterval normal{KEY_REMOTE_INTER_DELAY, isRemote, remoteKeyCustom, delayBetweenAds};
    const float normalDelay = normal.Delay(clock.remote());
    // With delayFirst 30 and delayBetweenAds 60, both local, the answer is 30 until isShowedOnce
    // is set and 60 afterwards.
    if (clock.isShowedOnce) return normalDelay;
    const RemoteInterval first{KEY_REMOTE_INTER_DELAY_FIRST, isRemoteFirst, remoteKeyFirstCustom, delayFirst};
    const float firstDelay = first.Delay(clock.remote());
    if (firstDelay < 0.0f) {
        AdNetworksManager::Log("delay1+ " + AdsNumber(normalDelay));
        return normalDelay;
    }
    AdNetworksManager::Log("delay0 " + AdsNumber(firstDelay));
    return firstDelay;
}

bool IntervalsSetting::isAllowedToShow(AdsIntervals& clock) const {
    const double delay = DelayCurrent(clock);
    // Both waits must reach the delay, and reaching it exactly is enough.
    return clock.secondsAfterLastAds() >= delay && delay <= clock.secondsAfterInit();
}

void IntervalsSettings::SetAdsShowed(AdsIntervals& clock) {
    AdNetworksManager::Log("###### SET ADS SHOWED");
    clock.isShowedOnce = true;
}

}  // namespace convoy
