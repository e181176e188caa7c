#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/http_client.h"

namespace convoy::platform {

// Requests of one service, made one after another on a thread of their own so no frame waits for the
// network. The main thread submits and collects; dropping the worker cancels what runs and joins.
class HttpWorker {
  public:
    using Ticket = std::uint64_t;
    struct Finished {
        Ticket ticket;
        HttpResponse response;
    };

    // The client must outlive the worker.
    explicit HttpWorker(HttpClient& client);
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    Ticket submit(HttpRequest request);
    // Gives up the request: a waiting one never goes out, a running one is cut short. Its answer, if any,
    // is not collected.
    void cancel(Ticket ticket);
    // The answers that came in since the last call, in the order they came.
    std::vector<Finished> collect();
    // Submitted and not yet collected (cancelled ones left out).
    std::size_t pending() const;

  private:
    struct Job {
        Ticket ticket;
        HttpRequest request;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };

    void Run();

    HttpClient& client_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_;
    std::vector<Finished> finished_;
    Ticket running_ = 0;
    std::shared_ptr<std::atomic<bool>> runningCancelled_;
    Ticket nextTicket_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace convoy::platform
