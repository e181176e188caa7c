#include "game/publisher_scene.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_chain_links.h"
#include "ads/ad_networks_manager.h"
#include "ads/ad_networks_manager_score.h"
#include "game/game_host.h"
#include "platform/curl/curl_http_client.h"
#include "services/gaid_getter.h"
#include "support/local_http_server.h"
#include "support/test_services.h"
#include "ui/ui_consent_dialog.h"

namespace convoy {
namespace {

// The stats server's address for the games made while it lives.
class StatsAddress {
  public:
    explicit StatsAddress(const std::string& url) { setenv("CONVOY_STATS_URL", url.c_str(), 1); }
    ~StatsAddress() { unsetenv("CONVOY_STATS_URL"); }
    StatsAddress(const StatsAddress&) = delete;
    StatsAddress& operator=(const StatsAddress&) = delete;
};

// The whole game: once the player has answered, the ad start-up chain brings the ads up, and every ad on
// screen is reported to the stats server with the advertising id.
TEST(PublisherScene, AnAdOnScreenIsReportedToTheStatsServerAfterTheAnswers) {
    testing::LocalHttpServer server;
    std::mutex mutex;
    std::vector<std::string> targets;
    server.server.Get("/games/progress", [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        targets.push_back(request.target);
        response.set_content("ok", "text/plain");
    });
    server.start();
    const StatsAddress address(server.url("/games/"));
    testing::TestServices services;
    const testing::LogCapture quiet;
    platform::curl::CurlHttpClient http;
    const platform::HttpServiceScope network(http);
    PlayJournal journal;
    GameHost host{services.prefs, services.clock, 1, journal};
    host.start();
    // The game's frames and its clock move together, as in a run.
    const auto stepUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 1200 && !done(); ++frame) {
            services.clock.advance(0.01);
            host.step(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(stepUntil([&] { return host.isReady(); }));

    UIConsentDialog::Instance()->Answer(true, true);
    UIConsentDialog::Instance()->Answer(false, true);
    ASSERT_TRUE(stepUntil([] { return AdChainStep() == "initialized"; }));
    AdNetworksManager& ads = *AdNetworksManager::Instance();
    ASSERT_TRUE(stepUntil([&] { return ads.RewardedVideoLoaded(""); }));
    AdNetworksManagerScore::Instance()->ShowRewardedVideo([](bool) {});
    ASSERT_TRUE(stepUntil([&] {
        const std::scoped_lock lock(mutex);
        return !targets.empty();
    }));
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(targets[0], "/games/progress?game_id=com.convoy.game&gaid=" + GAIDGetter::Instance()->gaid() +
                              "&score=1&is_new_record=True");
    host.quit();
}

}  // namespace
}  // namespace convoy
