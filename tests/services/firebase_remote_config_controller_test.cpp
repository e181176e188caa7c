/*
 * Runs the remote configuration controller against an HTTP server on this machine and checks what
 * it makes of good, malformed, oversized, slow and failing answers. Engine frames on the test
 * thread drive the controller and its retry waits, while the handlers run on the server's threads,
 * so the hit count, the release flag and the clock they share are atomics. Until a document is
 * accepted, lookups give the defaults of the key table. Tests create the controller with make()
 * and step until a condition holds or the frames run out.
 */
#include "services/firebase_remote_config_controller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/curl/curl_http_client.h"
#include "support/local_http_server.h"
#include "support/publisher_scene.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using namespace std::chrono_literals;

// A row holds the name, the type, the default as text and the bounds. The version has no upper
// bound.
RemoteKeyTable Keys() {
    return RemoteKeyTable({{"inter_delay", RemoteType::Float, "30", 0.0, 3600.0},
                           {"update_version", RemoteType::Int64, "0", 0.0, {}}});
}

// The controller in a scene, fetching from a real server on this machine with the curl client.
class RemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_.server.Get("/good", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            // Three readings in one document: "2,5" has a decimal comma and must become 2.5, 42 is
            // a bare number instead of text, and the nested object must not turn into a value.
            response.set_content(R"({"inter_delay": "2,5", "update_version": 42, "nested": {"a": 1}})",
                                 "application/json");
        });
        server_.server.Get("/garbage", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            // The status is a success, so only the parsing can reject this answer.
            response.set_content("<html>not json", "text/html");
        });
        server_.server.Get("/huge", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            // 1,048,576 digits against the limit of 65,536 bytes set in make().
            response.set_content("{\"inter_delay\": \"" + std::string(1U << 20U, '1') + "\"}",
                                 "application/json");
        });
        // Keeps the request open until TearDown() sets release_, far beyond the client's 300 ms
        // timeout, so the client gives up first.
        server_.server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            while (!release_.load()) std::this_thread::sleep_for(10ms);
            response.set_content("{}", "application/json");
        });
        // Fails three times, then serves the document.
        server_.server.Get("/flaky", [this](const httplib::Request&, httplib::Response& response) {
            // Stamps the request with the game time last published by step(), since the retry
            // waits run on the engine's clock and not on real time.
            hitTimes_.push_back(seenTime_.load());
            if (++hits_ <= 3) {
                response.status = 500;
                return;
            }
            response.set_content(R"({"update_version": "43"})", "application/json");
        });
        server_.start();
    }
    // The order matters: a waiting /slow handler must be let go first or its thread could not
    // finish, then the engine goes with its fetches, and the server stops last.
    void TearDown() override {
        release_.store(true);
        tester_.reset();
        server_.stop();
    }

    void fresh() {
        // Destroys the old engine before the new one is built. The assignment alone would have
        // both alive for a moment.
        tester_.reset();
        tester_ = std::make_unique<testing::TestEngine>();
    }

    FirebaseRemoteConfigController& make(const std::string& url) {
        RemoteConfigSettings settings;
        settings.keys = Keys();
        settings.url = url;
        // Tight limits make /slow and /huge fail quickly.
        settings.limits.timeout = 300ms;
        settings.limits.maxBytes = 64U * 1024U;
        return tester_->engine.createObject("Remote").addComponent<FirebaseRemoteConfigController>(settings);
    }

    // Steps the engine until `done` holds and returns false if the frames run out first. Each
    // check also publishes the engine's clock for the server's handlers.
    bool step(const std::function<bool()>& done, int maxFrames = 400) {
        return testing::StepUntil(
            tester_->engine,
            [&] {
                seenTime_.store(tester_->engine.time().unscaledTime());
                return done();
            },
            maxFrames);
    }

    testing::TestServices services_;
    platform::curl::CurlHttpClient http_;
    platform::HttpServiceScope network_{http_};
    testing::LocalHttpServer server_;
    std::unique_ptr<testing::TestEngine> tester_ = std::make_unique<testing::TestEngine>();
    std::atomic<int> hits_{0};
    std::atomic<bool> release_{false};
    std::atomic<double> seenTime_{0.0};
    // Filled by the /flaky handler and read only after the controller has accepted the last
    // answer.
    std::vector<double> hitTimes_;
};

TEST_F(RemoteConfigTest, AGoodDocumentIsActivatedAndAnnouncedOnce) {
    auto& remote = make(server_.url("/good"));
    int updated = 0;
    int changed = 0;
    int queued = 0;
    remote.onUpdated([&] { ++updated; });
    remote.OnValuesChanged([&] { ++changed; });
    remote.ExecuteWhenInited([&] { ++queued; });
    EXPECT_FLOAT_EQ(remote.GetValue<float>("inter_delay", 0.0f), 30.0f) << "the default until the fetch";

    // Both the callback registered for later and the listeners hang on this one fetch, so they are
    // checked together after it.
    ASSERT_TRUE(step([&] { return updated > 0; }));
    EXPECT_FLOAT_EQ(remote.GetValue<float>("inter_delay", 0.0f), 2.5f);
    EXPECT_EQ(remote.GetValue<std::int64_t>("update_version", 0), 42);
    EXPECT_FALSE(remote.Values().Has("nested"));
    EXPECT_EQ(queued, 1);
    remote.ExecuteWhenInited([&] { ++queued; });
    EXPECT_EQ(queued, 2) << "once the values are in, at once";

    // A value set by hand is announced as a change, the second after the fetch, but not as another
    // update, and it causes no request.
    remote.SetFetchedValue("inter_delay", "12");
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(hits_.load(), 1);
}

TEST_F(RemoteConfigTest, BadAnswersLeaveTheDefaultsAndAreTriedAgain) {
    for (const char* path : {"/garbage", "/huge", "/slow"}) {
        SCOPED_TRACE(path);
        fresh();
        // Reset only after fresh() has removed the previous controller, so the count belongs to
        // this path alone.
        hits_.store(0);
        auto& remote = make(server_.url(path));
        // The first try and the one after the first one-second wait; none in between.
        ASSERT_TRUE(step([&] { return hits_.load() >= 2; }));
        // The second request shows that the first answer was turned down and that the failure did
        // not end the fetching.
        EXPECT_FALSE(remote.isUpdated());
        EXPECT_FLOAT_EQ(remote.GetValue<float>("inter_delay", 0.0f), 30.0f);
    }
}

TEST_F(RemoteConfigTest, FailuresBackOffAndNeverGiveUp) {
    auto& remote = make(server_.url("/flaky"));
    // The waits alone take 1 + 2 + 4 = 7 seconds of game time, hence more frames than the default.
    ASSERT_TRUE(step([&] { return remote.isUpdated(); }, 600));
    EXPECT_EQ(remote.GetValue<std::int64_t>("update_version", 0), 43);
    ASSERT_EQ(hitTimes_.size(), 4U);
    // Waits of 1, 2 and 4 seconds between the tries, give or take the frames that see an answer.
    const double waits[] = {1.0, 2.0, 4.0};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The stamps are only as fine as the frames, so there is room on both sides: the second
        // gap may be 1.8 to 3.5 seconds.
        EXPECT_GE(hitTimes_[i + 1] - hitTimes_[i], waits[i] - 0.2);
        EXPECT_LE(hitTimes_[i + 1] - hitTimes_[i], waits[i] + 1.5);
    }
}

TEST_F(RemoteConfigTest, RefusedAndMissingAddressesKeepTheDefaults) {
    const testing::LogCapture log;
    auto& remote = make("");
    tester_->engine.step(0.1);
    EXPECT_TRUE(log.contains("no remote configuration address"));
    fresh();
    auto& plain = make("http://config.example.com/remote.json");
    ASSERT_FALSE(step([&] { return plain.isUpdated(); }, 30));
    EXPECT_TRUE(log.contains("refused remote configuration address"));
    EXPECT_FLOAT_EQ(plain.GetValue<float>("inter_delay", 0.0f), 30.0f);
    (void)remote;
}

TEST_F(RemoteConfigTest, ARefusedConnectionAndAFailNextAreRetried) {
    // Nothing listens on this port, so the connection fails at once. Sixty frames of failures must
    // leave the controller running and not updated.
    auto& refused = make("http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/");
    ASSERT_FALSE(step([&] { return refused.isUpdated(); }, 60));
    fresh();
    auto& remote = make(server_.url("/good"));
    // Called before the first frame, so it hits the first fetch. The retry is then the only
    // request the server sees.
    remote.FailNextFetch();
    ASSERT_TRUE(step([&] { return remote.isUpdated(); }));
    EXPECT_EQ(hits_.load(), 1) << "the made-up failure never reached the server";
}

}  // namespace
}  // namespace convoy
