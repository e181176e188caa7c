/*
 * Runs the ad manager against the simulated SDK and checks what callers see from initialisation to
 * the end of a show. AdsWorld supplies the manager, SDK, clock and log, and time passes only when
 * a test steps frames. SDK events are raised on another thread, queued and handled on a later
 * frame, so most checks come after a few frames. The remaining tests cover matching events to
 * units, the facade's show count and the registration of the current manager.
 */
#include "ads/ad_networks_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/ad_networks_manager_score.h"
#include "ads_test_world.h"
#include "support/fake_ad_networks.h"

namespace convoy {
namespace {

using platform::MediationFormat;
using testing::AdsWorld;

TEST(AdNetworksManager, QueriesBeforeTheSdkAnswersWaitForTheOneInitialisationInFlight) {
    AdsWorld ads;
    // 20 frames at 1/60 s make about 0.33 s, less than the 0.5 s the simulated SDK takes to
    // initialise, so the whole loop runs before its answer. Asking again in every frame must not
    // start a second initialisation.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(ads.manager->IsRewardedVideoReady(""));
        EXPECT_EQ(ads.manager->GetInterstitial(""), nullptr);
        ads.Frames(1);
    }
    EXPECT_EQ(ads.sdk.initializeRequests(), 1);
    EXPECT_FALSE(ads.log.contains("###FORCE INIT11"));
    ads.Advance(1.0);
    EXPECT_TRUE(ads.manager->IsInitialized());
}

// The stored answer of an earlier run (-1: the player never answered).
struct ConsentCase {
    int stored;
    bool expected;
};
// AdsWorld writes the preference only for values of 0 or more, so -1 leaves the key unset, and an
// unset key has to read as no consent.
const ConsentCase kConsentCases[] = {{-1, false}, {0, false}, {1, true}};

TEST(AdNetworksManager, StartsWithTheStoredConsentOrNoneAndPassesLaterAnswersOn) {
    for (const auto& c : kConsentCases) {
        SCOPED_TRACE(c.stored);
        AdsWorld ads(testing::TestSdkSettings(), testing::TestAdsSettings(), c.stored);
        ads.Frames(2);
        EXPECT_EQ(ads.sdk.consent(), c.expected);
        // The opposite of the stored answer is sent, so a manager that ignored the change would
        // still hold the old value and fail.
        ads.manager->OnConsentChanged(!c.expected);
        EXPECT_EQ(ads.sdk.consent(), !c.expected);
        EXPECT_EQ(ads.manager->GDPRConsent(), !c.expected);
    }
}

TEST(AdNetworksManager, ABannerAskedForBeforeInitialisationShowsOnceItIsUp) {
    AdsWorld ads;
    ads.manager->ShowBanner("", "", true);
    EXPECT_TRUE(ads.log.contains("Waiting for init"));
    ads.Ready();
    EXPECT_TRUE(ads.log.contains("Show Banner after waitInit "));
    EXPECT_TRUE(ads.sdk.IsBannerVisible());
    // One show: the request kept during initialisation is carried out once and not repeated.
    EXPECT_EQ(ads.banner().counterShow(), 1);
}

TEST(AdNetworksManager, AnInterstitialWhileARewardedVideoShowsIsDropped) {
    AdsWorld ads;
    ads.Ready();
    ads.manager->ShowRewardedVideo([](bool) {}, "", false, "", nullptr);
    // The state is already showing in the frame of the request, so the interstitial asked for on
    // the next line meets the guard without any frame passing.
    ASSERT_TRUE(ads.manager->IsShowingRewardedVideo());
    ads.manager->ShowInterstitial("");
    EXPECT_TRUE(ads.log.contains("Not showing interstitial! (Rewarded is showing now!)"));
    EXPECT_EQ(ads.interstitial().counterShow(), 0);
}

TEST(AdNetworksManager, ARewardedRequestOnALoadingUnitSaysNotReadyAndCallsNoCallback) {
    AdsWorld ads;
    // Initialisation takes 0.5 s and a load 1 s, so the unit is ready at 1.5 s at the earliest. At
    // 1.2 s it is still loading.
    ads.Advance(1.2);
    ASSERT_EQ(ads.rewarded().loadStatus(), LoadStatus::loading);
    bool called = false;
    ads.manager->ShowRewardedVideo([&](bool) { called = true; }, "", false, "", nullptr);
    // Long enough for the load to finish: the refused request must not come back to life once an
    // ad is there.
    ads.Advance(5.0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(ads.log.contains(AdNetworksManager::MESSAGE_ADS_NOT_READY));
}

// A rewarded show ends by what the player does and the order the SDK reports it in.
struct RewardCase {
    bool watched;
    bool rewardAfterHidden;
    std::vector<bool> expected;
    const char* why;
};
const RewardCase kRewardCases[] = {
    {true, false, {true}, "the reward before the close pays"},
    {true, true, {true}, "a reward after the close still pays, once"},
    {false, false, {false}, "a skipped video pays nothing"},
    {false, true, {false}, "a skipped video pays nothing, whatever the order"},
};

TEST(AdNetworksManager, ARewardedVideoPaysExactlyOnceWhenWatched) {
    for (const auto& c : kRewardCases) {
        SCOPED_TRACE(c.why);
        auto sdk = testing::TestSdkSettings();
        // Chooses whether the SDK reports the reward before or after the close, which the manager
        // must cope with either way.
        sdk.rewardAfterHidden = c.rewardAfterHidden;
        AdsWorld ads(sdk);
        ads.Ready();
        std::vector<bool> answers;
        ads.manager->ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }, "", false, "",
                                       nullptr);
        // Lets the events of the show's start be handled before the player acts.
        ads.Frames(2);
        if (c.watched) {
            ads.sdk.WatchToEnd();
        } else {
            ads.sdk.Skip();
        }
        // The answers are compared after the wait, so a reward that arrives late is included and a
        // second callback would show up as an extra entry.
        ads.Advance(3.0);
        EXPECT_EQ(answers, c.expected);
        // The count is 1 for the skipped videos too, so it does not tell how many videos were
        // paid.
        EXPECT_EQ(ads.rewarded().counterRewardTotal(), 1);
    }
}

TEST(AdNetworksManager, ARewardedDisplayFailureCallsTheErrorCallbackWhenThereIsOneElseAnswersNo) {
    for (const bool withErrorCallback : {true, false}) {
        SCOPED_TRACE(withErrorCallback ? "with an error callback" : "without one");
        AdsWorld ads;
        ads.Ready();
        // The network's ad expired after the unit heard it loaded: the show fails on screen.
        ads.sdk.ExpireAds();
        std::vector<bool> answers;
        int errors = 0;
        // An empty std::function tests as false, which is how the manager is told that there is no
        // error callback.
        std::function<void()> onError;
        if (withErrorCallback) onError = [&] { ++errors; };
        ads.manager->ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }, "", false, "",
                                       onError);
        ads.Advance(2.0);
        EXPECT_TRUE(ads.log.contains("OnRewardedAdFailedToDisplayEvent code: -24"));
        EXPECT_EQ(errors, withErrorCallback ? 1 : 0);
        // The two paths exclude each other: with an error callback the answer list stays empty,
        // without one the caller gets a single false.
        EXPECT_EQ(answers, withErrorCallback ? std::vector<bool>{} : std::vector<bool>{false});
    }
}

TEST(AdNetworksManager, SdkEventsRaisedOnTheWorkerThreadAreHandledOnTheMainThread) {
    AdsWorld ads;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> handled;
    ads.manager->events().events.Add(
        [&](const platform::MediationEvent&) { handled.push_back(std::this_thread::get_id()); });
    // The listener the SDK calls runs on the SDK's thread; record it there, then pass the event on.
    struct Spy final : platform::MediationListener {
        platform::MediationListener* next = nullptr;
        std::vector<std::thread::id> raisedOn;
        void OnMediationEvent(const platform::MediationEvent& event) override {
            raisedOn.push_back(std::this_thread::get_id());
            next->OnMediationEvent(event);
        }
    } spy;
    // The spy calls next without a null check, so it has to be set before the SDK gets the spy as
    // its listener.
    spy.next = &ads.manager->events();
    ads.sdk.SetListener(&spy);
    ads.Ready();
    // The spy is declared after the world and so is destroyed before it. Giving the SDK its usual
    // listener back keeps it from holding a pointer to a dead object.
    ads.sdk.SetListener(&ads.manager->events());
    ASSERT_FALSE(spy.raisedOn.empty());
    for (const auto id : spy.raisedOn) EXPECT_NE(id, mainThread);
    // Equal sizes mean that no event was lost or handled twice on its way between the threads.
    ASSERT_EQ(handled.size(), spy.raisedOn.size());
    for (const auto id : handled) EXPECT_EQ(id, mainThread);
}

TEST(AdNetworksManager, EventsReachOnlyTheUnitWhoseIdMatchesExactly) {
    platform::MediationEvent event;
    event.format = MediationFormat::Interstitial;
    event.adUnitId = "int-test-22";
    // "int-test-2" is a prefix of the event's id, and that id is a prefix of "int-test-222", so a
    // prefix comparison in either direction would fail here. The third check has the right id but
    // the wrong format.
    EXPECT_FALSE(IsEventFor(event, MediationFormat::Interstitial, "int-test-2"));
    EXPECT_FALSE(IsEventFor(event, MediationFormat::Interstitial, "int-test-222"));
    EXPECT_FALSE(IsEventFor(event, MediationFormat::Rewarded, "int-test-22"));
    EXPECT_TRUE(IsEventFor(event, MediationFormat::Interstitial, "int-test-22"));
}

TEST(AdNetworksManagerScore, CountsAShowForTheStatsOnlyWhenTheSdkReportsItOnScreen) {
    AdsWorld ads;
    auto& facade = ads.world.engine.createObject("facade").addComponent<AdNetworksManagerScore>();
    ads.Ready();
    facade.ShowRewardedVideo([](bool) {});
    EXPECT_EQ(facade.scoresSubmitted(), 0) << "asked for, not shown yet";
    // The facade hands the request over one frame late and the SDK's event needs a further frame
    // to be handled, so the count is still 0 here and becomes 1 within the next two frames.
    ads.Frames(1);
    EXPECT_EQ(facade.scoresSubmitted(), 0);
    ads.Frames(2);
    EXPECT_EQ(facade.scoresSubmitted(), 1);
}

TEST(AdNetworksManager, TheFirstRegistrationWinsAndASecondIsRefusedByName) {
    testing::TestServices services;
    testing::TestEngine world;
    testing::LogCapture log;
    EXPECT_EQ(AdNetworksManager::Current(), nullptr) << "a scene without ads has none";
    auto& first = world.engine.createObject("caps").addComponent<testing::FakeAdNetworks>();
    auto& second = world.engine.createObject("other").addComponent<testing::FakeAdNetworks>();
    EXPECT_TRUE(AdNetworksManager::SetCurrentManager(first));
    EXPECT_FALSE(AdNetworksManager::SetCurrentManager(second));
    // The refused call must leave the first manager in place, not just return false.
    EXPECT_EQ(AdNetworksManager::Current(), &first);
    EXPECT_TRUE(log.contains("###AdNetworks: CurrentManager alreday set to : caps   Can't set to other"));
}

}  // namespace
}  // namespace convoy
