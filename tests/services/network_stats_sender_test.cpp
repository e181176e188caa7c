/*
 * Checks what the stats sender asks the server for, when it holds events back and how it takes bad
 * servers. Submitted events wait in the sender until the advertising id and the analytics consent
 * are both there, then go out as GET requests in the order they came; a refusal drops them. Engine
 * frames on the test thread drive the sender, while the server notes the requests on its own
 * threads under a mutex. Tests script the id and the consent after make(), then use frames() to
 * pass game time and awaitTargets() to wait for real requests.
 */
#include "services/network_stats_sender.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/curl/curl_http_client.h"
#include "services/gaid_getter.h"
#include "support/advertising_id_scene.h"
#include "support/consent_scene.h"
#include "support/local_http_server.h"
#include "support/publisher_scene.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using namespace std::chrono_literals;

// The id tests hand out through the scripted plugin. Progress() builds the expected addresses on
// it.
constexpr const char* kId = "38400000-8cf0-11bd-b23e-10b96e40000d";

// The stats sender in a scene with the consent component and the advertising id, reporting to a real
// server on this machine that notes every address it is asked for.
class StatsSenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Takes any path under /games/ and notes the full target with its query, so tests can
        // compare the parameters and their order.
        server_.server.Get(R"(/games/.*)",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               {
                                   // The target is noted before the answer is given, so a request
                                   // the sender counts as done is already in the list.
                                   const std::scoped_lock lock(mutex_);
                                   targets_.push_back(request.target);
                               }
                               response.set_content("ok", "text/plain");
                           });
        // Holds the request open until TearDown() sets release_, which plays a server that does
        // not answer.
        server_.server.Get("/slow/.*", [this](const httplib::Request&, httplib::Response& response) {
            while (!release_.load()) std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
        server_.server.Get("/huge/.*", [](const httplib::Request&, httplib::Response& response) {
            // A body of 1,048,576 bytes, which the sender is expected to report as an error.
            response.set_content(std::string(1U << 20U, 'x'), "text/plain");
        });
        server_.server.Get("/broken/.*", [](const httplib::Request&, httplib::Response& response) {
            // An error status without a body.
            response.status = 500;
        });
        server_.start();
    }
    // The slow handlers are let go first so that their threads can finish, then the engine goes
    // while the server still runs, and the server stops last.
    void TearDown() override {
        release_.store(true);
        tester_.reset();
        server_.stop();
    }

    // Builds the whole scene in the current engine but gives neither an id nor a consent answer,
    // so a test decides which comes first. ids_ and consentPlugin_ point into that engine: after
    // fresh(), call make() again before using them.
    NetworkStatsSender& make(const std::string& base) {
        platform::Engine& engine = tester_->engine;
        ids_ = &engine.createObject("IdPlugin").addComponent<testing::ScriptedIdPlugin>();
        consentPlugin_ = &engine.createObject("ConsentPlugin").addComponent<testing::ScriptedConsentPlugin>();
        engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
        engine.createObject("GAIDGetter").addComponent<GAIDGetter>();
        auto& sender = engine.createObject("Stats").addComponent<NetworkStatsSender>(base, "com.convoy.game");
        frames(0.5);  // the consent component has asked its plugin
        return sender;
    }
    void fresh() {
        // The old engine goes before the new one is built, so that the two are not alive together.
        tester_.reset();
        tester_ = std::make_unique<testing::TestEngine>();
    }
    void frames(double seconds) {
        // The slack stops rounding in the summed tenths from adding a frame, which matters for
        // checks close to a time limit.
        for (double done = 0.0; done < seconds - 1e-9; done += 0.1) tester_->engine.step(0.1);
    }
    void analytics(bool yes) {
        consentPlugin_->answer(platform::ConsentPlugin::SubmitAnalytics, yes ? "true" : "false");
    }
    // Returns a copy made under the lock, because a handler may append while the caller compares.
    std::vector<std::string> targets() {
        const std::scoped_lock lock(mutex_);
        return targets_;
    }
    // Until the server has seen `count` requests (or a few seconds went by).
    // In short frames, so that a slow machine's seconds of waiting pass little game time.
    bool awaitTargets(std::size_t count) {
        // At most 5,000 frames of 0.001 seconds, so even a full wait passes only five seconds of
        // game time, half the score cooldown.
        return testing::StepUntil(
            tester_->engine, [&] { return targets().size() >= count; }, 5000, 0.001);
    }
    // The fixed start of a progress address with `parameters` appended as given, so they must
    // begin with "&".
    static std::string Progress(const std::string& parameters) {
        return std::string("/games/progress?game_id=com.convoy.game&gaid=") + kId + parameters;
    }

    testing::TestServices services_;
    testing::LogCapture log_;
    platform::curl::CurlHttpClient http_;
    // Installs the curl client as the game's HTTP service. Both stand before tester_, so they
    // outlive the components that send through them.
    platform::HttpServiceScope network_{http_};
    testing::LocalHttpServer server_;
    std::unique_ptr<testing::TestEngine> tester_ = std::make_unique<testing::TestEngine>();
    testing::ScriptedIdPlugin* ids_ = nullptr;
    testing::ScriptedConsentPlugin* consentPlugin_ = nullptr;
    std::mutex mutex_;
    std::vector<std::string> targets_;
    std::atomic<bool> release_{false};
};

TEST_F(StatsSenderTest, RequestsCarryTheGameTheIdAndTheParametersInOrder) {
    auto& stats = make(server_.url("/games/"));
    ids_->give(kId);
    analytics(true);
    stats.SubmitScore(1, true);
    // The caller's own entries come before is_new_record, which is written as True or False with a
    // capital.
    stats.SubmitCustomStats({{"type", "fb_login"}}, true);
    stats.SubmitScoreAmount(2, 50, false);
    ASSERT_TRUE(awaitTargets(3));
    EXPECT_EQ(targets(), (std::vector<std::string>{Progress("&score=1&is_new_record=True"),
                                                   Progress("&type=fb_login&is_new_record=True"),
                                                   Progress("&score=2&amount=50&is_new_record=False")}));
    // The server having seen the requests does not mean the sender has handled the answers, so
    // this is waited for separately. Until then an event still counts as pending.
    ASSERT_TRUE(testing::StepUntil(
        tester_->engine, [&] { return stats.requestsDone() == 3; }, 5000, 0.001));
    EXPECT_EQ(stats.pendingCount(), 0U);
    EXPECT_FALSE(log_.contains(kId)) << "the id is never logged in full";
}

TEST_F(StatsSenderTest, NothingLeavesBeforeConsentOrTheIdAndARefusalDropsIt) {
    auto& stats = make(server_.url("/games/"));
    stats.SubmitScore(1, true);  // before the id
    ids_->give(kId);
    // The id is known by now and only the consent is missing, so the two events wait for different
    // reasons and must still leave in order.
    stats.SubmitAmount(7, false);  // before consent
    frames(1.0);
    EXPECT_TRUE(targets().empty());
    EXPECT_EQ(stats.pendingCount(), 2U);
    analytics(true);
    ASSERT_TRUE(awaitTargets(2));
    EXPECT_EQ(targets(), (std::vector<std::string>{Progress("&score=1&is_new_record=True"),
                                                   Progress("&amount=7&is_new_record=False")}))
        << "in the order they were submitted";
    // Lets both requests finish first, so that the pending count at the end speaks only of the
    // refused event.
    ASSERT_TRUE(testing::StepUntil(
        tester_->engine, [&] { return stats.requestsDone() == 2; }, 5000, 0.001));

    analytics(false);
    stats.SubmitScore(3, true);
    frames(1.0);
    EXPECT_EQ(targets().size(), 2U) << "refused: nothing more reaches the server";
    EXPECT_EQ(stats.pendingCount(), 0U);
}

TEST_F(StatsSenderTest, AnIdErrorIsAskedAgainAndTheEventsWaitForIt) {
    auto& stats = make(server_.url("/games/"));
    // Consent comes first, which leaves the id as the only thing the event waits for.
    analytics(true);
    ids_->fail("no service");
    stats.SubmitScore(1, true);
    frames(4.0);
    // Four seconds after the error the sole ask is still the one that failed. A further 1.5
    // seconds make 5.5, past the wait.
    EXPECT_EQ(ids_->askers.size(), 1U) << "the next ask waits 5 s";
    frames(1.5);
    ASSERT_EQ(ids_->askers.size(), 2U);
    EXPECT_TRUE(targets().empty());
    // Answers the second ask, and the score submitted before it goes out without being submitted
    // again.
    ids_->give(kId);
    ASSERT_TRUE(awaitTargets(1));
    EXPECT_EQ(targets()[0], Progress("&score=1&is_new_record=True"));
}

TEST_F(StatsSenderTest, TheCooldownSendsOnceAndKeepsOrDropsWhatCameDuringIt) {
    auto& stats = make(server_.url("/games/"));
    ids_->give(kId);
    analytics(true);
    stats.SubmitScoreCooldown(2, true);  // the first after start goes at once
    frames(5.0);
    stats.SubmitScoreCooldown(3, true);  // within 10 s: kept
    ASSERT_TRUE(awaitTargets(1));
    // Makes eleven seconds since the first score, just past the cooldown.
    frames(6.0);
    // The kept 3 and this 4 leave as a single request with score=7.
    stats.SubmitScoreCooldown(4, true);  // past 10 s: sends what waited with it
    ASSERT_TRUE(awaitTargets(2));
    // From here on, scores that come during the cooldown are thrown away instead of added up.
    stats._isIgnoreOnCooldown = true;
    stats.SubmitScoreCooldown(5, true);  // dropped
    // The cooldown runs out here, yet the 5 must not turn up, since it was not kept.
    frames(11.0);
    stats.SubmitScoreCooldownForced(true);  // nothing waits: no request
    stats.SubmitScoreCooldown(1, true);     // the forced call restarted the cooldown: dropped too
    // Gives an unwanted request time to reach the server before the list is compared.
    frames(1.0);
    EXPECT_EQ(targets(), (std::vector<std::string>{Progress("&score=2&is_new_record=True"),
                                                   Progress("&score=7&is_new_record=True")}));
}

TEST_F(StatsSenderTest, ATimedMultiplierEndsOnTime) {
    auto& stats = make(server_.url("/games/"));
    ids_->give(kId);
    analytics(true);
    // Triples scores for 60 seconds: the 1 submitted now is sent as 3, and the one submitted after
    // 61 seconds as 1 again.
    stats.SetScoreMultiplier(3, 60);
    stats.SubmitScore(1, true);
    frames(61.0);
    stats.SubmitScore(1, true);
    ASSERT_TRUE(awaitTargets(2));
    EXPECT_EQ(targets(), (std::vector<std::string>{Progress("&score=3&is_new_record=True"),
                                                   Progress("&score=1&is_new_record=True")}));
}

TEST_F(StatsSenderTest, WithoutAUsableAddressNothingIsReported) {
    struct Case {
        std::string base;
        const char* logged;
    };
    // No address, plain http to another host, and a scheme that is not http. The tests' own http
    // addresses on this machine are accepted.
    const Case cases[] = {{"", "no stats server address"},
                          {"http://stats.example.com/games/", "refused stats server address"},
                          {"file:///tmp/games/", "refused stats server address"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        fresh();
        auto& stats = make(c.base);
        ids_->give(kId);
        analytics(true);
        // With the id and the consent given, only the address can stop this event. It is dropped,
        // not kept, as the empty pending count shows.
        stats.SubmitScore(1, true);
        frames(1.0);
        EXPECT_FALSE(stats.enabled());
        EXPECT_EQ(stats.pendingCount(), 0U);
        EXPECT_TRUE(log_.contains(c.logged));
    }
    EXPECT_TRUE(targets().empty());
}

TEST_F(StatsSenderTest, BadServersNeitherHangNorBreakTheGame) {
    // An oversized answer, an error status and a port where nothing listens.
    const std::string bases[] = {server_.url("/huge/"), server_.url("/broken/"),
                                 "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/games/"};
    for (const std::string& base : bases) {
        SCOPED_TRACE(base);
        fresh();
        auto& stats = make(base);
        ids_->give(kId);
        analytics(true);
        stats.SubmitScore(1, true);
        // A failed request counts as done as well, and its event is not kept for another try.
        ASSERT_TRUE(testing::StepUntil(
            tester_->engine, [&] { return stats.requestsDone() == 1; }, 5000, 0.001));
        EXPECT_EQ(stats.pendingCount(), 0U);
        EXPECT_TRUE(log_.contains("= Request Error: "));
    }
    // A server that never answers: the game goes on, and closing it does not wait for the answer.
    fresh();
    auto& stats = make(server_.url("/slow/"));
    ids_->give(kId);
    analytics(true);
    stats.SubmitScore(1, true);
    frames(2.0);
    // The request is still open after these frames, and they ran on without waiting for it.
    EXPECT_EQ(stats.pendingCount(), 1U);
    // Real time, because what is measured is how long the engine takes to close and not game time.
    const auto before = std::chrono::steady_clock::now();
    // release_ is still false, so the server is holding the request while the engine closes.
    // Finishing within two seconds means the request is abandoned instead of awaited.
    tester_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
}

}  // namespace
}  // namespace convoy
