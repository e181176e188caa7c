#include "ads/ads_publisher_feed.h"

#include <gtest/gtest.h>

#include "ads_test_world.h"
#include "core/data_table.h"
#include "services/firebase_remote_config_controller.h"
#include "support/consent_scene.h"

namespace convoy {
namespace {

// The ad manager beside the consent component and remote configuration (with the shipped key table and
// no address), joined by the feed.
class AdsPublisherFeedTest : public ::testing::Test {
  protected:
    AdsPublisherFeedTest() {
        platform::Engine& engine = ads_.world.engine;
        RemoteConfigSettings settings;
        settings.keys = RemoteKeyTable::Load(DataDirectory() / "remote_defaults.json");
        config_ = &engine.createObject("Remote").addComponent<FirebaseRemoteConfigController>(settings);
        plugin_ = &engine.createObject("Plugin").addComponent<testing::ScriptedConsentPlugin>();
        consent_ = &engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
    }

    void AddFeed() { ads_.world.engine.createObject("Feed").addComponent<AdsPublisherFeed>(ads_.remote); }

    testing::AdsWorld ads_;
    FirebaseRemoteConfigController* config_ = nullptr;
    testing::ScriptedConsentPlugin* plugin_ = nullptr;
    GDPRConsent* consent_ = nullptr;
};

TEST_F(AdsPublisherFeedTest, FetchedAdsKeysReachTheAdLayerAsTheTypedReadersSeeThem) {
    ads_.remote.Set("inter_delay", "30");
    AddFeed();
    ads_.Frames(2);
    struct Case {
        const char* key;
        const char* fetched;
        const char* seenByAds;  // nullptr: the ad layer holds no value for the key
    };
    for (const Case& c : {
             Case{"inter_delay", "2,5", "2.5"},     // a decimal comma reads as a point
             Case{"inter_delay", "99999", "3600"},  // clamped to its range
             Case{"inter_delay", "soon", "3600"},   // unreadable, no default: the last good one stays
             Case{"first_inter_delay", "-4", "0"},  // never a negative wait
             Case{"adShowCap_int-test-2", "abc", "999999"},  // the family's default
             Case{"adShowCap_int-test-2", "3", "3"},         // a good value is kept
             Case{"max_placement", "main_v2", "main_v2"},
             Case{"notification_time", "120", nullptr},  // not the ad layer's
         }) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.fetched);
        config_->SetFetchedValue(c.key, c.fetched);
        if (c.seenByAds == nullptr) {
            EXPECT_FALSE(ads_.remote.Has(c.key));
        } else {
            EXPECT_EQ(ads_.remote.GetText(c.key, "none"), c.seenByAds);
        }
    }
    EXPECT_TRUE(ads_.remote.IsUpdated());
    EXPECT_EQ(ads_.manager->remote().GetInt("adShowCap_int-test-2", 999999), 3) << "what the caps read";
}

TEST_F(AdsPublisherFeedTest, ValuesFetchedBeforeTheFeedStartedAreCopiedAtStart) {
    config_->SetFetchedValue("inter_delay", "45");
    AddFeed();
    ads_.Frames(2);
    EXPECT_EQ(ads_.remote.GetFloat("inter_delay", 0.0f), 45.0f);
}

TEST_F(AdsPublisherFeedTest, EveryAdsAnswerReachesTheSdkAndAnEarlierOneIsReadAtStart) {
    ads_.Frames(12);
    ASSERT_FALSE(plugin_->requests.empty());
    plugin_->answer(platform::ConsentPlugin::SubmitAds, "TRUE");
    AddFeed();
    ads_.Frames(2);
    EXPECT_TRUE(ads_.sdk.consent()) << "the answer given before the feed started";
    EXPECT_TRUE(ads_.manager->GDPRConsent());

    plugin_->answer(platform::ConsentPlugin::SubmitAds, "false");
    EXPECT_FALSE(ads_.sdk.consent()) << "a change reaches the SDK at once";
    plugin_->answer(platform::ConsentPlugin::SubmitAnalytics, "true");
    EXPECT_FALSE(ads_.sdk.consent()) << "the analytics answer is not the ads answer";
}

}  // namespace
}  // namespace convoy
