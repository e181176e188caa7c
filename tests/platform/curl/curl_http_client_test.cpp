/*
 * Runs the HTTP client against a local server and checks how it reports success, failure, timeout
 * and cancelling. The fixture registers the server's answers before starting it, and most requests
 * go through one helper with a short timeout and a small size limit. Failures come back inside the
 * response, as a status or an error text, so the tests inspect that and expect no exception.
 */
#include "platform/curl/curl_http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace convoy::platform::curl {
namespace {

using namespace std::chrono_literals;

// One server for a test: a good document, a failing one, a huge one, a slow one and a post sink.
class CurlHttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_.server.Get("/good", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"inter_delay": 30})", "application/json");
        });
        server_.server.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("down", "text/plain");
        });
        server_.server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            // 2 << 20 is 2,097,152 bytes, far above the 65,536 that get() accepts.
            response.set_content(std::string(2U << 20U, 'x'), "text/plain");
        });
        server_.server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the answer until the test is done with it, so the server can still stop promptly.
            while (!release_.load()) std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
        server_.server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            // Written on a server thread. The test reads it only after perform() has returned with
            // the answer sent below.
            posted_ = request.body;
            response.set_content("ok", "text/plain");
        });
        server_.start();
    }
    // The flag goes first, since a handler still looping in /slow could otherwise hold up the
    // stop. The server is stopped here, before the members go, because its handlers use release_
    // and posted_ through this.
    void TearDown() override {
        release_.store(true);
        server_.stop();
    }

    // Sets the limits for a request; a test that needs a post or a cancel flag fills in its own
    // HttpRequest instead.
    HttpResponse get(const std::string& url, std::chrono::milliseconds timeout = 2000ms) {
        HttpRequest request;
        request.url = url;
        request.timeout = timeout;
        request.maxResponseBytes = 64U * 1024U;
        return client_.perform(request);
    }

    testing::LocalHttpServer server_;
    std::atomic<bool> release_{false};
    std::string posted_;
    CurlHttpClient client_;
};

TEST_F(CurlHttpClientTest, AGoodAnswerComesInFull) {
    const HttpResponse response = get(server_.url("/good"));
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"inter_delay": 30})");
}

TEST_F(CurlHttpClientTest, FailuresAreReportedNotHidden) {
    const HttpResponse broken = get(server_.url("/broken"));
    EXPECT_EQ(broken.status, 500);
    EXPECT_FALSE(broken.ok());

    const HttpResponse huge = get(server_.url("/huge"));
    EXPECT_FALSE(huge.ok());
    EXPECT_NE(huge.error.find("larger than"), std::string::npos) << huge.error;
    // An answer over the limit is dropped whole: the caller gets no cut-off beginning that could
    // pass for a document.
    EXPECT_TRUE(huge.body.empty());

    // Nothing listens on this port, so there is no HTTP status to go by and the error text must
    // explain the failure.
    const HttpResponse refused = get("http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/");
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error.empty());

    const HttpResponse plain = get("http://config.example.com/remote.json");
    // Looks for the client's own wording, so a mere failure to reach the host would not pass.
    EXPECT_NE(plain.error.find("refused address"), std::string::npos) << plain.error;
}

TEST_F(CurlHttpClientTest, ASlowServerTimesOutAndACancelEndsAtOnce) {
    const auto started = std::chrono::steady_clock::now();
    // The handler does not answer until TearDown, so only the 300 ms timeout can end this request.
    // The 5 second bound leaves room for a busy machine.
    const HttpResponse slow = get(server_.url("/slow"), 300ms);
    EXPECT_FALSE(slow.ok());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

    std::atomic<bool> cancelled{false};
    HttpRequest request;
    request.url = server_.url("/slow");
    // Much longer than the 10 seconds allowed below, so a request that ends in time was ended by
    // the flag and not by the timeout.
    request.timeout = 60s;
    request.cancelled = &cancelled;
    // perform() blocks this thread, so another one has to raise the flag while the request is
    // under way.
    std::thread cancel([&cancelled] {
        std::this_thread::sleep_for(200ms);
        cancelled.store(true);
    });
    // Taken before the request starts, so the measured time includes the 200 ms before the flag is
    // raised.
    const auto cancelledAt = std::chrono::steady_clock::now();
    const HttpResponse response = client_.perform(request);
    cancel.join();
    EXPECT_FALSE(response.ok());
    EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, 10s);
}

TEST_F(CurlHttpClientTest, PostsTheBodyAndReadsFileAddresses) {
    HttpRequest post;
    post.method = HttpRequest::Method::Post;
    post.url = server_.url("/events");
    post.body = R"([{"event":"a"}])";
    EXPECT_TRUE(client_.perform(post).ok());
    EXPECT_EQ(posted_, post.body);

    const testing::TempDir dir;
    const auto file = dir.write("remote.json", R"({"update_version": 42})");
    // A file address goes through the same call and must count as ok() although no server gives it
    // a status.
    const HttpResponse local = get("file://" + file.string());
    EXPECT_TRUE(local.ok()) << local.error;
    EXPECT_EQ(local.body, R"({"update_version": 42})");
}

}  // namespace
}  // namespace convoy::platform::curl
