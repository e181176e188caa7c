/*
 * Runs the start-up chain in front of the ad manager against scripted plugins and checks what lets
 * it pass. Each test builds a ChainWorld, gives or withholds the ads answer, advances time and
 * reads the step the chain has reached. The manager may initialize only after both the VPN check
 * and the consent answer. The installed partner apps then decide which settings it gets.
 */
#include "ads/ad_chain_links.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ads_publisher_feed.h"
#include "ads_test_world.h"
#include "platform/desktop_advertising_id.h"
#include "platform/installed_apps.h"
#include "platform/network_interfaces.h"
#include "services/gaid_getter.h"
#include "services/mobile_native_popups_controller.h"
#include "services/vpn_checker_controller.h"
#include "support/consent_scene.h"
#include "support/native_dialog_scene.h"
#include "support/plain_network.h"

namespace convoy {
namespace {

// The order in partnerApps matters: this one belongs to settingsFirstApp, the next to
// settingsSecondApp.
constexpr const char* kFirst = "com.partner.first";
constexpr const char* kSecond = "com.partner.second";

// Counts matching lines, not occurrences, so a line that holds the fragment twice adds one.
int Count(const testing::LogCapture& log, std::string_view fragment) {
    int count = 0;
    for (const auto& line : log.lines) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

// The ad manager behind the start-up chain, with the VPN check (no VPN on this machine, no server), the
// consent component, the advertising id and the consent feed; `installed` are the apps on the device.
struct ChainWorld {
    explicit ChainWorld(std::string_view installed, bool withContainers = true)
        : apps(installed), scope(apps) {
        // Interface names are set globally and one test replaces them. Resetting them here and in
        // the destructor keeps that change from reaching another test.
        testing::UsePlainInterfaces();
        platform::Engine& engine = ads.world.engine;
        engine.createObject("IdPlugin").addComponent<platform::DesktopAdvertisingId>();
        consentPlugin = &engine.createObject("ConsentPlugin").addComponent<testing::ScriptedConsentPlugin>();
        engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
        engine.createObject("GAIDGetter").addComponent<GAIDGetter>();
        engine.createObject("Dialogs").addComponent<testing::RecordingDialogPlugin>();
        engine.createObject("Popups").addComponent<MobileNativePopupsController>();
        vpn = &engine.createObject("Vpn").addComponent<VpnCheckerController>(
            VpnCheckSettings{"", "com.convoy.game", {}});
        engine.createObject("Feed").addComponent<AdsPublisherFeed>(ads.remote);
        partners = std::make_shared<PartnerAppSettings>();
        partners->partnerApps = {kFirst, kSecond};
        // Without containers the four pointers stay null, which is the case the last test needs.
        if (withContainers) {
            // The four settings are filled alike but are separate objects, so a test tells them
            // apart by address.
            partners->settingsNone = std::make_unique<AdsSettings>(testing::TestAdsSettings());
            partners->settingsFirstApp = std::make_unique<AdsSettings>(testing::TestAdsSettings());
            partners->settingsSecondApp = std::make_unique<AdsSettings>(testing::TestAdsSettings());
            partners->settingsBoth = std::make_unique<AdsSettings>(testing::TestAdsSettings());
        }
        // The chain is added after the plugins and components above, so they are already in place
        // when it starts to run.
        AddAdChain(engine, *ads.manager, partners);
        ads.Advance(0.5);  // the consent component has asked its plugin
    }
    ~ChainWorld() { testing::UsePlainInterfaces(); }
    ChainWorld(const ChainWorld&) = delete;
    ChainWorld& operator=(const ChainWorld&) = delete;

    // Answers as the plugin would, with the text "true" or "false". It may be called again to
    // change an earlier answer.
    void consent(bool yes) {
        consentPlugin->answer(platform::ConsentPlugin::SubmitAds, yes ? "true" : "false");
    }

    testing::AdsWorld ads{testing::TestSdkSettings(), testing::TestAdsSettings(), -1, false};
    platform::ListedApps apps;
    // Built from apps and so declared after it: members are constructed in declaration order and
    // destroyed in reverse, which ends the scope before its list goes away.
    platform::InstalledAppsScope scope;
    testing::ScriptedConsentPlugin* consentPlugin = nullptr;
    VpnCheckerController* vpn = nullptr;
    std::shared_ptr<PartnerAppSettings> partners;
};

// The answer is given at 0.5 seconds, so only the VPN check can hold the chain at 1.5 seconds. At
// 3.5 seconds it has passed, and the log must show exactly one initialization.
TEST(AdChain, PassesOnceTheVpnCheckHasPassedAndTheAdsAnswerIsKnown) {
    ChainWorld world("");
    world.consent(true);
    world.ads.Advance(1.0);
    EXPECT_EQ(AdChainStep(), "vpn") << "the VPN check has not passed yet";
    EXPECT_FALSE(world.ads.manager->IsInitialized());
    world.ads.Advance(2.0);
    EXPECT_EQ(AdChainStep(), "initialized");
    EXPECT_TRUE(world.ads.sdk.consent());
    EXPECT_EQ(Count(world.ads.log, "###AdnetwInitializer: Init with"), 1);
}

// The opposite wait: after 5.5 seconds only the missing answer holds the chain back.
TEST(AdChain, WaitsForTheAdsAnswerAndForwardsEveryLaterOne) {
    ChainWorld world("");
    world.ads.Advance(5.0);
    EXPECT_EQ(AdChainStep(), "consent");
    EXPECT_FALSE(world.ads.manager->IsInitialized());
    world.consent(false);
    world.ads.Advance(2.0);
    EXPECT_EQ(AdChainStep(), "initialized") << "a no is an answer: ads start without personalisation";
    EXPECT_FALSE(world.ads.sdk.consent());

    world.consent(true);
    world.ads.Advance(0.5);
    EXPECT_TRUE(world.ads.sdk.consent()) << "a change after the chain passed reaches the SDK";
    // Going to the background and back must not start the chain again, so the count below stays at
    // 1.
    world.vpn->onApplicationPause(true);
    world.vpn->onApplicationPause(false);
    world.ads.Advance(3.0);
    EXPECT_EQ(Count(world.ads.log, "###AdnetwInitializer: Init with"), 1) << "the chain passes once";
}

TEST(AdChain, NoAdIsAllowedWhileTheVpnCheckDoesNotStand) {
    ChainWorld world("");
    world.consent(true);
    world.ads.Advance(4.0);
    // Proves that ads were allowed beforehand, so the refusal at the end can only come from the
    // changed network.
    ASSERT_TRUE(world.ads.manager->IsAdsAllowed());
    platform::SetNetworkInterfaceNames(std::vector<std::string>{"lo", "tun0"});
    // The new interface is noticed on the way back from a pause. No time is advanced afterwards,
    // so the refusal must stand at once.
    world.vpn->onApplicationPause(true);
    world.vpn->onApplicationPause(false);
    EXPECT_FALSE(world.ads.manager->IsAdsAllowed());
}

TEST(AdChain, ThePartnerAppsOnTheDevicePickTheSettings) {
    struct Case {
        std::string installed;
        // A pointer to member, because each case builds its own world and the container's address
        // is known only then.
        std::unique_ptr<AdsSettings> PartnerAppSettings::*container;
        const char* logged;
    };
    // Between them the cases cover a foreign app in the list, a space after the comma and the
    // partners in reverse order, none of which may change the choice.
    const Case cases[] = {
        {"", &PartnerAppSettings::settingsNone, "Init with _settingsNone"},
        {kFirst, &PartnerAppSettings::settingsFirstApp, "Init with _settingsFirstApp"},
        {std::string("com.other, ") + kSecond, &PartnerAppSettings::settingsSecondApp,
         "Init with _settingsSecondApp"},
        {std::string(kSecond) + "," + kFirst, &PartnerAppSettings::settingsBoth, "Init with _settingsBoth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed);
        ChainWorld world(c.installed);
        world.consent(true);
        world.ads.Advance(3.0);
        // Compares addresses: the manager must use this very container, not one with equal
        // contents.
        EXPECT_EQ(world.ads.manager->adUnitsCurrent(), ((*world.partners).*c.container).get());
        EXPECT_TRUE(world.ads.log.contains(c.logged));
        // The chain verifies its choice after this delay, and only then can "check OK" be in the
        // log.
        world.ads.Advance(AdnetworksAppdependentInitializer::VerifySeconds);
        EXPECT_TRUE(world.ads.log.contains("check OK"));
    }
}

// A partner app is installed, yet there is no container for it, so the manager must stay on its
// default settings and the later check must accept that.
TEST(AdChain, WithoutAContainerTheManagerKeepsItsOwnSettings) {
    ChainWorld world(kFirst, false);
    world.consent(true);
    world.ads.Advance(3.0 + AdnetworksAppdependentInitializer::VerifySeconds);
    EXPECT_EQ(world.ads.manager->adUnitsCurrent(), &world.ads.manager->settingsDefault());
    EXPECT_TRUE(world.ads.log.contains("Init with default settings"));
    EXPECT_TRUE(world.ads.log.contains("check OK"));
}

}  // namespace
}  // namespace convoy
