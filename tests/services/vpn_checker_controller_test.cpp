/*
 * Drives the VPN check through a whole scene, with a real HTTP server on this machine behind it.
 * Without a VPN interface the check passes locally after two seconds; with one it asks the server,
 * and anything but a clear yes leaves the overlay up and opens a dialog. The fixture's make builds
 * the scene and answers the id and consent requests, after which a test steps frames until the
 * state or dialog it waits for appears. Interface names and reachability are process-wide, so they
 * are set before the scene is made and restored in TearDown.
 */
#include "services/vpn_checker_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/curl/curl_http_client.h"
#include "platform/network_interfaces.h"
#include "platform/network_status.h"
#include "services/gaid_getter.h"
#include "services/mobile_native_popups_controller.h"
#include "support/advertising_id_scene.h"
#include "support/consent_scene.h"
#include "support/local_http_server.h"
#include "support/native_dialog_scene.h"
#include "support/plain_network.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using namespace std::chrono_literals;
using Vpn = VpnCheckerController;

constexpr const char* kId = "38400000-8cf0-11bd-b23e-10b96e40000d";

// What the check server answers and what it was asked.
struct CheckServer {
    // Guards the fields below, as the server's handler runs on another thread than the test that
    // sets answers and reads requests.
    std::mutex mutex;
    std::string body = R"({"isValidUser": true})";
    int status = 200;
    std::vector<std::string> targets;
    std::vector<std::string> vpnHeaders;
};

// The VPN check in a scene with the native dialogs, the consent component and the advertising id, asking
// a real server on this machine. The machine's interfaces are the test's.
class VpnCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::UsePlainInterfaces();
        server_.server.Get("/c/s", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock covers only the recording and the answer. The stall loop runs after it
                // is released, so asked() can already count a request whose reply is still held
                // back.
                const std::scoped_lock lock(answers_.mutex);
                answers_.targets.push_back(request.target);
                answers_.vpnHeaders.push_back(request.get_header_value("vd"));
                response.status = answers_.status;
                response.set_content(answers_.body, "application/json");
            }
            while (stall_.load()) std::this_thread::sleep_for(10ms);
        });
        server_.start();
    }
    // The order matters. A stalled handler has to be let go before the server can stop. The engine
    // is destroyed by hand because its callbacks write to quits_ and changes_, which are declared
    // after tester_ and would otherwise be gone first.
    void TearDown() override {
        stall_.store(false);
        tester_.reset();
        server_.stop();
        testing::UsePlainInterfaces();
        platform::SetNetworkReachable(true);
    }

    // The scene; `id` empty: the plugin answers with an error (tracking limited).
    Vpn& make(std::string base, const char* id = kId, bool adsConsent = true) {
        platform::Engine& engine = tester_->engine;
        ids_ = &engine.createObject("IdPlugin").addComponent<testing::ScriptedIdPlugin>();
        consentPlugin_ = &engine.createObject("ConsentPlugin").addComponent<testing::ScriptedConsentPlugin>();
        engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
        engine.createObject("GAIDGetter").addComponent<GAIDGetter>();
        dialogs_ = &engine.createObject("Dialogs").addComponent<testing::RecordingDialogPlugin>();
        engine.createObject("Popups").addComponent<MobileNativePopupsController>();
        // The quit action only counts, so a test can see that the game would quit without ending
        // the process.
        auto& vpn = engine.createObject("Vpn").addComponent<Vpn>(
            VpnCheckSettings{std::move(base), "com.convoy.game", [this] { ++quits_; }});
        // Subscribed before the first frame, so changes_ holds the complete history.
        vpn.onTestPassedChanged([this](bool passed) { changes_.push_back(passed); });
        // Four frames let the components send their requests to the scripted plugins. The plugins
        // reply to the latest asker, so answering before anyone has asked would read the end of an
        // empty list.
        step(0.2);
        if (*id != '\0') {
            ids_->give(id);
        } else {
            ids_->fail("ad tracking is limited");
        }
        consentPlugin_->answer(platform::ConsentPlugin::SubmitAds, adsConsent ? "true" : "false");
        return vpn;
    }
    std::string url() const { return server_.url(""); }
    // Engine time and real time are separate: one engine second is 20 frames and sleeps about 20
    // milliseconds. The short sleep gives the server and transfer threads a chance to work between
    // frames.
    void step(double seconds, double frame = 0.05) {
        for (double done = 0.0; done < seconds - 1e-9; done += frame) {
            tester_->engine.step(frame);
            std::this_thread::sleep_for(1ms);
        }
    }
    // The limit is in engine seconds, so the default 5.0 is about 250 frames and at least half a
    // real second. The condition is tested before each frame and once more after the last one.
    bool stepUntil(const std::function<bool()>& done, double limit = 5.0) {
        for (double waited = 0.0; waited < limit; waited += 0.02) {
            if (done()) return true;
            tester_->engine.step(0.02);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    // Takes the mutex itself, so it must not be called while the test already holds it: std::mutex
    // cannot be locked twice by one thread.
    std::size_t asked() {
        const std::scoped_lock lock(answers_.mutex);
        return answers_.targets.size();
    }
    // Body and status change under one lock, so a request cannot get the new body with the old
    // status. A request already recorded keeps the answer it was given.
    void answer(std::string body, int status = 200) {
        const std::scoped_lock lock(answers_.mutex);
        answers_.body = std::move(body);
        answers_.status = status;
    }
    // The setting belongs to the process, not the scene, so it survives a reset of tester_ and
    // lasts until TearDown.
    static void VpnOn() {
        platform::SetNetworkInterfaceNames(std::vector<std::string>{"lo", "eth0", "tun0"});
    }

    testing::TestServices services_;
    testing::LogCapture log_;
    platform::curl::CurlHttpClient http_;
    // Declared after the client it refers to, so the scope ends before the client is destroyed.
    platform::HttpServiceScope network_{http_};
    testing::LocalHttpServer server_;
    CheckServer answers_;
    std::atomic<bool> stall_{false};
    std::unique_ptr<testing::TestEngine> tester_ = std::make_unique<testing::TestEngine>();
    // These three point into the engine, which owns the components. They dangle after
    // tester_.reset() until the next make sets them again.
    testing::ScriptedIdPlugin* ids_ = nullptr;
    testing::ScriptedConsentPlugin* consentPlugin_ = nullptr;
    testing::RecordingDialogPlugin* dialogs_ = nullptr;
    int quits_ = 0;
    std::vector<bool> changes_;
};

TEST_F(VpnCheckTest, WithoutAVpnTheVeilLiftsAfterTwoSecondsForGood) {
    auto& vpn = make(url());
    EXPECT_TRUE(vpn.overlayShown());
    // With the 0.2 seconds spent in make this is 1.7, still under two seconds. The next step
    // reaches 2.7.
    step(1.5);
    EXPECT_FALSE(vpn.isTestPassed());
    step(1.0);
    EXPECT_TRUE(vpn.isTestPassed());
    EXPECT_FALSE(vpn.overlayShown());
    step(10.0);
    EXPECT_EQ(changes_, std::vector<bool>{true}) << "told once";
    EXPECT_EQ(asked(), 0U) << "the local test was enough";
    EXPECT_EQ(vpn.StateName(), "passed");
}

TEST_F(VpnCheckTest, AVpnAsksTheServerOnceWithThePackageTheIdAndTheHeader) {
    VpnOn();
    auto& vpn = make(url());
    ASSERT_TRUE(stepUntil([&] { return vpn.isTestPassed(); }));
    // The handler's lists are read directly from here on, so the lock is held to the end of the
    // test.
    const std::scoped_lock lock(answers_.mutex);
    ASSERT_EQ(answers_.targets.size(), 1U);
    EXPECT_EQ(answers_.targets[0], std::string("/c/s?package=com.convoy.game&gaid=") + kId);
    EXPECT_EQ(answers_.vpnHeaders[0], "true");
    EXPECT_TRUE(dialogs_->shown.empty());
    EXPECT_FALSE(log_.contains(kId)) << "the id is never logged in full";
}

TEST_F(VpnCheckTest, TheIdGoesOutOnlyWithTheAdsConsentAndNoIdDoesNotBlockForever) {
    struct Case {
        const char* id;
        bool consent;
        const char* why;
    };
    const Case cases[] = {{kId, false, "ads refused: the id stays home"},
                          {"", true, "tracking limited: no id"}};
    // Both cases end in the same request with an empty gaid: the id is either withheld or was not
    // obtained. The check goes on without it instead of waiting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        tester_.reset();
        tester_ = std::make_unique<testing::TestEngine>();
        {
            // The old scene is gone and the list is emptied, so the single request expected below
            // belongs to this case.
            const std::scoped_lock lock(answers_.mutex);
            answers_.targets.clear();
        }
        VpnOn();
        auto& vpn = make(url(), c.id, c.consent);
        ASSERT_TRUE(stepUntil([&] { return vpn.isTestPassed(); }, 10.0));
        const std::scoped_lock lock(answers_.mutex);
        ASSERT_EQ(answers_.targets.size(), 1U);
        EXPECT_EQ(answers_.targets[0], "/c/s?package=com.convoy.game&gaid=");
    }
}

TEST_F(VpnCheckTest, EveryAnswerButAValidUserFailsClosedWithTheWarning) {
    struct Case {
        std::string body;
        int status;
        const char* why;
    };
    // Each case breaks one thing. The 500 reply carries a body that would pass, so only its status
    // can refuse it. The last body is valid JSON with 1,048,576 filler characters, so only its
    // size can.
    const Case cases[] = {
        {R"({"isValidUser": false})", 200, "not a valid user"},
        {R"({"other": true})", 200, "the member is missing"},
        {R"({"isValidUser": "true"})", 200, "a text is not a yes"},
        {"<html>oops", 200, "not JSON"},
        {R"({"isValidUser": true})", 500, "a server error"},
        {R"({"isValidUser": true, "pad": ")" + std::string(1U << 20U, 'x') + "\"}", 200,
         "past the size limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        tester_.reset();
        tester_ = std::make_unique<testing::TestEngine>();
        answer(c.body, c.status);
        VpnOn();
        auto& vpn = make(url());
        ASSERT_TRUE(stepUntil([&] { return !dialogs_->shown.empty(); }));
        EXPECT_EQ(dialogs_->lastTitle(), "Warning");
        EXPECT_EQ(dialogs_->lastMessage(), Vpn::kWarningText);
        EXPECT_FALSE(vpn.isTestPassed());
        // The failed check has to be over, or a retry could not go out, while the overlay keeps
        // the game covered.
        EXPECT_FALSE(vpn.isRetrievingData());
        EXPECT_TRUE(vpn.overlayShown());
    }
}

TEST_F(VpnCheckTest, TryAgainAsksAgainAndDismissingTheWarningQuits) {
    answer(R"({"isValidUser": false})");
    VpnOn();
    auto& vpn = make(url());
    ASSERT_TRUE(stepUntil([&] { return !dialogs_->shown.empty(); }));
    step(3.0);
    EXPECT_EQ(asked(), 1U) << "one request; the warning waits for the player";
    EXPECT_EQ(dialogs_->shown.size(), 1U);

    // The new answer has to be in place before the press, because the press starts the second
    // request.
    answer(R"({"isValidUser": true})");
    dialogs_->press(0);  // "Try Again"
    ASSERT_TRUE(stepUntil([&] { return vpn.isTestPassed(); }));
    EXPECT_EQ(asked(), 2U);

    // The second scene still sees the VPN interface set above, so its check goes to the server as
    // well. The final count of one also shows that "Try Again" did not quit.
    tester_.reset();
    tester_ = std::make_unique<testing::TestEngine>();
    answer(R"({"isValidUser": false})");
    make(url());
    ASSERT_TRUE(stepUntil([&] { return !dialogs_->shown.empty(); }));
    dialogs_->dismiss();
    EXPECT_EQ(quits_, 1);
}

TEST_F(VpnCheckTest, AServerTakingElevenSecondsGivesTheTimeoutDialogAndARetryWorks) {
    stall_.store(true);
    VpnOn();
    auto& vpn = make(url());
    ASSERT_TRUE(stepUntil([&] { return asked() == 1; }));
    EXPECT_EQ(vpn.StateName(), "checking");
    // Counted from the moment the server has the request: one second short of the limit shows
    // nothing, and 1.5 more goes half a second past it. This is engine time, so the real wait is
    // far shorter.
    step(Vpn::TIMEOUT - 1.0);
    EXPECT_TRUE(dialogs_->shown.empty());
    step(1.5);
    ASSERT_EQ(dialogs_->shown.size(), 1U);
    EXPECT_EQ(dialogs_->lastTitle(), "");
    EXPECT_EQ(dialogs_->lastMessage(), Vpn::kTimeoutText);
    EXPECT_FALSE(vpn.isRetrievingData()) << "a retry may go out";
    EXPECT_FALSE(vpn.isDataRetrieved());

    // The stall ends before the press, otherwise the retry would be held in the handler like the
    // first request.
    stall_.store(false);
    dialogs_->press(0);  // "Ok"
    ASSERT_TRUE(stepUntil([&] { return vpn.isTestPassed(); }));
    EXPECT_EQ(asked(), 2U);
}

TEST_F(VpnCheckTest, NoNetworkOrARefusedAddressNeverPassesAVpn) {
    VpnOn();
    platform::SetNetworkReachable(false);
    auto& offline = make(url());
    ASSERT_TRUE(stepUntil([&] { return !dialogs_->shown.empty(); }));
    EXPECT_EQ(dialogs_->lastTitle(), " ");
    EXPECT_EQ(dialogs_->lastMessage(), Vpn::kNoInternetText);
    EXPECT_FALSE(offline.isTestPassed());
    EXPECT_EQ(asked(), 0U);

    // The first address is plain http to a host other than this machine, the second a local port
    // where nothing listens. Both have to end in the warning, not in a pass.
    const std::string refused[] = {"http://vpn.example.com",
                                   "http://127.0.0.1:" + std::to_string(testing::ClosedPort())};
    // Without this the scenes below would show the no-internet dialog, whose title is a single
    // space, instead of the warning.
    platform::SetNetworkReachable(true);
    for (const std::string& base : refused) {
        SCOPED_TRACE(base);
        tester_.reset();
        tester_ = std::make_unique<testing::TestEngine>();
        auto& vpn = make(base);
        ASSERT_TRUE(stepUntil([&] { return !dialogs_->shown.empty(); }));
        EXPECT_EQ(dialogs_->lastTitle(), "Warning");
        EXPECT_FALSE(vpn.isTestPassed());
    }
    EXPECT_TRUE(log_.contains("refused check server address"));
}

TEST_F(VpnCheckTest, ComingBackBlocksAgainAndThePausedGameStillChecks) {
    auto& vpn = make(url());
    // Scaled game time stands still from here on, so the check can only finish if it counts
    // unscaled time.
    tester_->engine.time().setTimeScale(0.0f);
    ASSERT_TRUE(stepUntil([&] { return vpn.isTestPassed(); }));
    VpnOn();
    vpn.onApplicationPause(true);
    // No frame runs between the return and the checks below, so the block has to take effect
    // within the call itself. The player does not get a frame of open game.
    vpn.onApplicationPause(false);
    EXPECT_FALSE(vpn.isTestPassed());
    EXPECT_TRUE(vpn.overlayShown());
    ASSERT_TRUE(stepUntil([&] { return vpn.isTestPassed(); }));
    // The first pass was local, so the only request comes from the check after the return.
    EXPECT_EQ(asked(), 1U);
    EXPECT_EQ(changes_, (std::vector<bool>{true, false, true}));
}

TEST(VpnInterfaces, TheMachineIsProbedAndANameWithTun0IsAVpn) {
    // An empty optional removes the override, so the next line reads the real interfaces. The list
    // is kept before the plain names are put back.
    platform::SetNetworkInterfaceNames(std::nullopt);
    const std::vector<std::string> machine = platform::NetworkInterfaceNames();
    testing::UsePlainInterfaces();
    EXPECT_NE(std::find(machine.begin(), machine.end(), "lo"), machine.end())
        << "the loopback is always there";

    struct Case {
        std::vector<std::string> names;
        bool vpn;
    };
    // The rule is a search for tun0 inside the name: utun0 matches because it contains it, while
    // tun1 and tap0 do not. An empty list counts as no VPN.
    const Case cases[] = {{{"lo", "eth0", "wlan0"}, false},
                          {{"lo", "tun0"}, true},
                          {{"utun0"}, true},
                          {{"tun1", "tap0"}, false},
                          {{}, false}};
    for (const Case& c : cases) {
        platform::SetNetworkInterfaceNames(c.names);
        EXPECT_EQ(Vpn::CheckVpnNetworkInterfaces(), c.vpn) << ::testing::PrintToString(c.names);
    }
    // This test has no fixture to clean up after it, so it restores the shared names itself.
    testing::UsePlainInterfaces();
}

}  // namespace
}  // namespace convoy
