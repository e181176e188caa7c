/*
 * Checks the two ways the sink delivers events: appended as JSON lines to a file in a profile
 * directory, and posted in JSON arrays to an address. The posting tests run a local server whose
 * handlers work on other threads, so what they share with the test is atomic or under a mutex.
 * Each sink lives in its own block where its destruction is part of what is tested.
 */
#include "platform/analytics_file_sink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/curl/curl_http_client.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using namespace std::chrono_literals;

// Parses each line on its own, so a line that is not complete JSON throws and fails the test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::istringstream text(testing::ReadBytes(file));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsFileSink, AppendsOneLinePerEventAcrossRuns) {
    const testing::TempDir profile;
    {
        // The block ends this sink before the next one opens the same directory, which stands for
        // two runs of the game.
        AnalyticsFileSink sink(profile.path(), "", InstalledHttp());
        sink.logEvent("first", {{"level", std::int64_t{3}}, {"time", 1.5}, {"mode", std::string("idle")}});
    }
    AnalyticsFileSink again(profile.path(), "", InstalledHttp());
    again.logEvent("second", {});
    // The second sink is still alive here, so its event must be in the file without waiting for
    // the destructor.
    const auto lines = Lines(profile.path() / AnalyticsFileSink::FileName);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], nlohmann::json::parse(
                            R"({"event":"first","parameters":{"level":3,"time":1.5,"mode":"idle"}})"));
    EXPECT_EQ(lines[1]["event"], "second");
}

TEST(AnalyticsFileSink, PostsBatchesAndKeepsThemThroughFailures) {
    testing::LogCapture quiet;
    testing::LocalHttpServer server;
    std::mutex mutex;
    std::vector<std::string> received;
    std::atomic<int> calls{0};
    server.server.Post("/events", [&](const httplib::Request& request, httplib::Response& response) {
        // Only the first post is refused. The sink has to keep that batch and send it again, or
        // the count never reaches 3.
        if (++calls == 1) {
            response.status = 503;
            return;
        }
        const std::scoped_lock lock(mutex);
        for (const auto& line : nlohmann::json::parse(request.body)) received.push_back(line["event"]);
    });
    server.start();
    curl::CurlHttpClient http;
    {
        AnalyticsFileSink sink(std::nullopt, server.url("/events"), http);
        for (const char* name : {"a", "b", "c"}) sink.logEvent(name, {});
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // Posting goes on in the background, so the test polls, and gives up after 10 seconds
        // instead of hanging.
        while (sink.posted() < 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(sink.posted(), 3U);
    }
    server.stop();
    EXPECT_GE(calls.load(), 2) << "the refused batch was posted again";
    // Exact equality also rules out lost, repeated or reordered events.
    EXPECT_EQ(received, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(quiet.contains("post failed"));
}

TEST(AnalyticsFileSink, RefusesAPlainAddressAndQuitsPromptlyWhileABatchHangs) {
    testing::LogCapture quiet;
    { AnalyticsFileSink refused(std::nullopt, "http://stats.example.com/events", InstalledHttp()); }
    EXPECT_TRUE(quiet.contains("refused post address"));

    testing::LocalHttpServer server;
    std::atomic<bool> release{false};
    server.server.Post("/slow", [&](const httplib::Request&, httplib::Response&) {
        while (!release.load()) std::this_thread::sleep_for(10ms);
    });
    server.start();
    curl::CurlHttpClient http;
    const auto started = std::chrono::steady_clock::now();
    {
        AnalyticsFileSink sink(std::nullopt, server.url("/slow"), http);
        sink.logEvent("stuck", {});
        // Gives the sink time to begin the post, so that its destructor meets a request already
        // hanging.
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    // The handler loops until this flag is set, so it must be set before the server is stopped.
    release.store(true);
    server.stop();
}

}  // namespace
}  // namespace convoy::platform
