/*
 * Runs HTTP requests one at a time on a single background thread. Submitted jobs wait in a queue,
 * Run takes the front one, and its answer moves to a finished list that collect empties. One mutex
 * guards the queue, the list and the running job's state.
 */
#include "platform/http_worker.h"

#include <algorithm>

namespace convoy::platform {

HttpWorker::HttpWorker(HttpClient& client) : client_(client), thread_([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        waiting_.clear();
        // The running exchange sees its flag through the request; join below still waits until
        // perform returns.
        if (runningCancelled_) runningCancelled_->store(true);
    }
    wake_.notify_all();
    thread_.join();
}

HttpWorker::Ticket HttpWorker::submit(HttpRequest request) {
    Ticket ticket = 0;
    {
        const std::scoped_lock lock(mutex_);
        ticket = ++nextTicket_;
        waiting_.push_back({ticket, std::move(request), std::make_shared<std::atomic<bool>>(false)});
    }
    wake_.notify_one();
    return ticket;
}

void HttpWorker::cancel(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(waiting_, [ticket](const Job& job) { return job.ticket == ticket; });
    std::erase_if(finished_, [ticket](const Finished& done) { return done.ticket == ticket; });
    if (running_ == ticket && runningCancelled_) runningCancelled_->store(true);
}

std::vector<HttpWorker::Finished> HttpWorker::collect() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

std::size_t HttpWorker::pending() const {
    const std::scoped_lock lock(mutex_);
    // Tickets start at 1, so 0 means that nothing is running.
    const bool runningCounts = running_ != 0 && !(runningCancelled_ && runningCancelled_->load());
    return waiting_.size() + finished_.size() + (runningCounts ? 1U : 0U);
}

void HttpWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = job.ticket;
        runningCancelled_ = job.cancelled;
        // The raw pointer stays valid during perform because the local job shares ownership of the
        // flag.
        job.request.cancelled = job.cancelled.get();
        lock.unlock();
        // The lock is released here so that submit, cancel and collect do not block for the whole
        // exchange.
        HttpResponse response = client_.perform(job.request);
        lock.lock();
        // Checked under the lock, so a ticket cancelled during the exchange never reaches the
        // finished list.
        if (!job.cancelled->load()) finished_.push_back({job.ticket, std::move(response)});
        running_ = 0;
        runningCancelled_.reset();
    }
}

}  // namespace convoy::platform
