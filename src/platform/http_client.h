#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace convoy::platform {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent with a POST
    // The whole exchange, connection included, must end within this time.
    std::chrono::milliseconds timeout{10'000};
    // Reaching the server must take no longer than this (nor than `timeout`).
    std::chrono::milliseconds connectTimeout{5'000};
    // An answer longer than this is cut off and reported as a failure.
    std::size_t maxResponseBytes = 1U << 20U;
    // Set from another thread to give up early (the game is quitting).
    const std::atomic<bool>* cancelled = nullptr;
};

struct HttpResponse {
    int status = 0;     // the server's status code; 0 when no answer came
    std::string body;   // the answer's body (file URLs: the file)
    std::string error;  // why the exchange failed; empty when an answer came in full

    // An answer came in full with a 2xx status (any status for a file URL, which has none).
    bool ok() const { return error.empty() && (status == 0 || (status >= 200 && status < 300)); }
};

// The game's way out to the network. `perform` blocks until the exchange ends, fails or times out, so it
// is called from a worker thread, never in a frame. Implementations refuse any URL IsFetchableUrl refuses.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual HttpResponse perform(const HttpRequest& request) = 0;

  protected:
    HttpClient() = default;
    HttpClient(const HttpClient&) = default;
    HttpClient& operator=(const HttpClient&) = default;
};

// Only encrypted addresses leave the machine: https anywhere, plain http only to this machine's loopback
// (local servers and tests), and file URLs for local use.
bool IsFetchableUrl(std::string_view url);
// A server the game talks to (stats, VPN check): what IsFetchableUrl allows, file URLs excepted.
bool IsServerUrl(std::string_view url);

// The client the host lends the game for as long as the scope lives. Without one, every request fails
// with "no network".
class HttpServiceScope {
  public:
    explicit HttpServiceScope(HttpClient& client);
    ~HttpServiceScope();
    HttpServiceScope(const HttpServiceScope&) = delete;
    HttpServiceScope& operator=(const HttpServiceScope&) = delete;

  private:
    HttpClient* previous_;
};

// The installed client, or one that answers every request with a failure.
HttpClient& InstalledHttp();

}  // namespace convoy::platform
