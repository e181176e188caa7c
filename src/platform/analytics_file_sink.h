#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/analytics_sdk.h"
#include "platform/http_client.h"

namespace convoy::platform {

// The desktop analytics channel: one JSON line per event appended to analytics.jsonl in the profile
// ({"event": name, "parameters": {...}}), and, when an address is given, the same lines posted in batches
// (a JSON array) from a worker thread. A failed post keeps its batch and waits longer each time.
class AnalyticsFileSink final : public AnalyticsSdk {
  public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::size_t MaxBatch = 50;
    // Lines waiting to be posted past this drop the oldest.
    static constexpr std::size_t MaxPending = 1000;

    // Without a profile nothing is written; without a post address nothing is posted.
    AnalyticsFileSink(std::optional<std::filesystem::path> profileDir, std::string postUrl, HttpClient& http);
    ~AnalyticsFileSink() override;
    AnalyticsFileSink(const AnalyticsFileSink&) = delete;
    AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

    bool ready() const override { return true; }
    void logEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    // Posted lines so far (for tests).
    std::size_t posted() const { return posted_.load(); }

  private:
    void PostLoop();

    std::ofstream file_;
    std::string postUrl_;
    HttpClient& http_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> pending_;
    bool stopping_ = false;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> posted_{0};
    std::thread poster_;
};

}  // namespace convoy::platform
