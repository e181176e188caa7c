/*
 * Writes each event as a JSON line on the caller's thread and queues a copy for a worker thread
 * that posts in batches. logEvent and PostLoop share pending_ and stopping_ under mutex_; the file
 * belongs to the caller alone and postUrl_ no longer changes once the worker starts, so neither
 * needs the lock. Lines still waiting at destruction are not posted.
 */
#include "platform/analytics_file_sink.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/retry_backoff.h"

namespace convoy::platform {
namespace {

// The ordered JSON type keeps parameters in the order given; a repeated key keeps its first place
// and takes the last value.
std::string EventLine(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;
        std::visit([&values, &key](const auto& held) { values[key] = held; }, parameter.second);
    }
    return nlohmann::ordered_json{{"event", name}, {"parameters", values}}.dump();
}

}  // namespace

AnalyticsFileSink::AnalyticsFileSink(std::optional<std::filesystem::path> profileDir, std::string postUrl,
                                     HttpClient& http)
    : postUrl_(std::move(postUrl)), http_(http) {
    // A file that fails to open only costs the local copy; posting is set up all the same.
    if (profileDir) {
        file_.open(*profileDir / FileName, std::ios::app | std::ios::binary);
        if (!file_) LogWarning("analytics: cannot append to " + (*profileDir / FileName).string());
    }
    if (postUrl_.empty()) return;
    if (!IsFetchableUrl(postUrl_)) {
        LogError("analytics: refused post address (https only); events stay on this machine");
        // logEvent takes an empty address as posting turned off; otherwise lines would queue with
        // no worker to take them.
        postUrl_.clear();
        return;
    }
    poster_ = std::thread([this] { PostLoop(); });
}

AnalyticsFileSink::~AnalyticsFileSink() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    // The running request holds a pointer to this flag, and join waits for that request to return.
    cancelled_.store(true);
    wake_.notify_all();
    if (poster_.joinable()) poster_.join();
}

void AnalyticsFileSink::logEvent(std::string_view name, const AnalyticsParameters& parameters) {
    const std::string line = EventLine(name, parameters);
    if (file_.is_open()) file_ << line << '\n' << std::flush;
    if (postUrl_.empty()) return;
    {
        const std::scoped_lock lock(mutex_);
        if (pending_.size() >= MaxPending) pending_.pop_front();
        pending_.push_back(line);
    }
    wake_.notify_all();
}

void AnalyticsFileSink::PostLoop() {
    RetryBackoff backoff;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_) break;
        // With 120 lines waiting, successful posts carry 50, 50 and 20.
        const std::size_t count = std::min(pending_.size(), MaxBatch);
        std::string body = "[";
        for (std::size_t i = 0; i < count; ++i) body += (i > 0 ? "," : "") + pending_[i];
        body += "]";
        // Released during the request so that logEvent never waits for the network.
        lock.unlock();
        HttpRequest request;
        request.method = HttpRequest::Method::Post;
        request.url = postUrl_;
        request.headers = {{"Content-Type", "application/json"}};
        request.body = std::move(body);
        request.cancelled = &cancelled_;
        const HttpResponse response = http_.perform(request);
        lock.lock();
        if (response.ok()) {
            // Lines dropped for room while posting were the oldest, the ones just sent, first.
            pending_.erase(pending_.begin(),
                           pending_.begin() + static_cast<std::ptrdiff_t>(std::min(count, pending_.size())));
            posted_ += count;
            backoff.Reset();
            continue;
        }
        const double wait = backoff.Next();
        LogWarning("analytics: post failed (" +
                   (response.error.empty() ? std::to_string(response.status) : response.error) +
                   "), next try in " + std::to_string(static_cast<int>(wait)) + " s");
        // The predicate ignores new events, so logEvent's notify cannot cut the wait short; only
        // stopping does.
        wake_.wait_for(lock, std::chrono::duration<double>(wait), [this] { return stopping_; });
    }
}

}  // namespace convoy::platform
