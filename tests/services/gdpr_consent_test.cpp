/*
 * Checks when the player is asked for consent, how the answers are read and who hears them. The
 * consent component sends its request, with a publisher id and the name of its scene object, to a
 * scripted plugin, and answer() plays the replies, ads and analytics apart. Time passes only in
 * engine steps, and leaving and returning to the game is played by calling onApplicationPause()
 * directly.
 */
#include "services/gdpr_consent.h"

#include <gtest/gtest.h>

#include "support/consent_scene.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using testing::ScriptedConsentPlugin;

class GdprConsentTest : public ::testing::Test {
  protected:
    testing::TestServices services_;
    testing::TestEngine tester_;
    // Declared ahead of consent_, so the plugin is already in the scene when the component is
    // created.
    ScriptedConsentPlugin& plugin_ =
        tester_.engine.createObject("Plugin").addComponent<ScriptedConsentPlugin>();
    GDPRConsent& consent_ = tester_.engine.createObject("GDPRConsent").addComponent<GDPRConsent>();

    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) tester_.engine.step(0.1);
    }
};

TEST_F(GdprConsentTest, AsksOncePerFocusPeriodUntilTheAdsAnswerArrives) {
    run(30.0);
    ASSERT_EQ(plugin_.requests.size(), 1U) << "kept in focus, never answered: one request";
    EXPECT_EQ(plugin_.requests[0].first, GDPRConsent::PUBLISHER_ID_DEFAULT);
    EXPECT_EQ(plugin_.requests[0].second, consent_.sceneObject().name());
    EXPECT_NE(consent_.sceneObject().name(), "GDPRConsent") << "renamed so answers reach only it";

    // Leaving and coming back opens a new focus period, which allows one more request. The six
    // seconds after it leave room for the wait before asking again.
    consent_.onApplicationPause(true);
    consent_.onApplicationPause(false);
    run(6.0);
    EXPECT_EQ(plugin_.requests.size(), 2U) << "back in focus, the re-ask goes out again";

    // The ads answer alone ends the asking: analytics has had no answer in this test.
    plugin_.answer(platform::ConsentPlugin::SubmitAds, "true");
    consent_.onApplicationPause(true);
    consent_.onApplicationPause(false);
    run(12.0);
    EXPECT_EQ(plugin_.requests.size(), 2U) << "answered: no more re-asking";
}

TEST_F(GdprConsentTest, OnlyTrueInAnyLetterCaseIsConsent) {
    // Gives the component time to ask before the first answer arrives.
    run(0.5);
    struct Case {
        const char* text;
        bool consent;
    };
    // Anything but "true" still counts as an answer, only as a refusal. The rounds share one
    // component, so "yes" also has to overturn the consent stored by the round before it.
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"True", true}, Case{"yes", false},
                          Case{"false", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        plugin_.answer(platform::ConsentPlugin::SubmitAnalytics, c.text);
        EXPECT_TRUE(consent_.isConsentAnalyticsSet());
        EXPECT_EQ(consent_.isConsentAnalytics(), c.consent);
    }
    EXPECT_FALSE(consent_.isConsentAdsSet()) << "the two answers are apart";
}

TEST_F(GdprConsentTest, EveryListenerHearsEveryAnswerAtOnce) {
    std::vector<std::string> heard;
    // The returned id is what RemoveListener() takes to drop this listener again.
    const int ads = consent_.OnAdsConsent([&](bool yes) { heard.push_back(yes ? "ads:yes" : "ads:no"); });
    consent_.OnAnalyticsConsent([&](bool yes) { heard.push_back(yes ? "analytics:yes" : "analytics:no"); });
    run(0.5);
    plugin_.answer(platform::ConsentPlugin::SubmitAds, "true");
    plugin_.answer(platform::ConsentPlugin::SubmitAnalytics, "false");
    // A changed answer is passed on as well, so the analytics listener hears both the no and the
    // yes.
    plugin_.answer(platform::ConsentPlugin::SubmitAnalytics, "true");
    consent_.RemoveListener(ads);
    // No ads listener is left by now, so this answer must not appear in the list.
    plugin_.answer(platform::ConsentPlugin::SubmitAds, "false");
    EXPECT_EQ(heard, (std::vector<std::string>{"ads:yes", "analytics:no", "analytics:yes"}));
}

TEST(GdprConsent, WaitsForTheNetworkBeforeAsking) {
    testing::TestServices services;
    testing::TestEngine tester;
    auto& plugin = tester.engine.createObject("Plugin").addComponent<ScriptedConsentPlugin>();
    bool online = false;
    // Takes its own publisher id and a network check. The check is consulted again over time, so
    // flipping `online` later is enough to let the request out.
    tester.engine.createObject("GDPRConsent").addComponent<GDPRConsent>("pub-1", [&online] {
        return online;
    });
    for (int i = 0; i < 30; ++i) tester.engine.step(0.1);
    EXPECT_TRUE(plugin.requests.empty());
    online = true;
    // Six seconds leave room for the next look at the network.
    for (int i = 0; i < 60; ++i) tester.engine.step(0.1);
    ASSERT_FALSE(plugin.requests.empty());
    EXPECT_EQ(plugin.requests[0].first, "pub-1");
}

}  // namespace
}  // namespace convoy
