/*
 * Loads remote values on a worker thread and announces them on the main thread. FetchDataAsync()
 * starts one routine, which runs a worker per attempt, polls workerDone_ and waits out a backoff
 * after a failure. The worker touches only values_, the atomics and the error text under its
 * mutex; subscribers and waiting actions belong to the main thread, where Announce() compares
 * generation counts. SetFetchedValue() takes the same path without a worker.
 */
#include "services/firebase_remote_config_controller.h"

#include <algorithm>
#include <utility>

#include "platform/http_client.h"

namespace convoy {

// The key table is read from settings_, not from the moved-from argument; this relies on settings_
// being declared before values_.
FirebaseRemoteConfigController::FirebaseRemoteConfigController(RemoteConfigSettings settings)
    : settings_(std::move(settings)), values_(settings_.keys) {}

FirebaseRemoteConfigController::~FirebaseRemoteConfigController() { JoinWorker(); }

void FirebaseRemoteConfigController::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    log_.Debug("RemoteConfig configured and ready!");
}

void FirebaseRemoteConfigController::start() {
    if (Instance() != this) return;
    if (settings_.url.empty()) {
        log_.Debug("no remote configuration address: the defaults serve");
        return;
    }
    if (!platform::IsFetchableUrl(settings_.url)) {
        log_.Error("refused remote configuration address (https only): the defaults serve");
        return;
    }
    FetchDataAsync();
}

void FirebaseRemoteConfigController::FetchDataAsync() {
    // fetching_ stays true through the backoff waits too, so a call between two attempts cannot
    // start a second routine on the same worker_.
    if (fetching_ || isUpdated() || settings_.url.empty()) return;
    fetching_ = true;
    startRoutine(FetchUntilLoaded());
}

void FirebaseRemoteConfigController::StartWorker() {
    if (worker_.joinable()) worker_.join();
    // Cleared before the thread starts; a true left from the previous attempt would end the
    // routine's wait at once and make its join block the main thread.
    workerDone_.store(false);
    platform::HttpClient& http = platform::InstalledHttp();
    worker_ = std::thread([this, &http] {
        RemoteFetchResult result;
        if (failNext_.exchange(false)) {
            result.error = "the fetch was made to fail";
        } else {
            result = FetchRemoteDocument(http, settings_.url, settings_.limits, &cancelled_);
        }
        if (result.values) {
            values_.Activate(*result.values);
            ++generation_;
            updated_.store(true);
        } else {
            const std::scoped_lock lock(errorMutex_);
            lastError_ = result.error;
        }
        // Set last, so whoever sees it true finds the attempt's values or error already stored.
        workerDone_.store(true);
    });
}

void FirebaseRemoteConfigController::JoinWorker() {
    // The running fetch holds a pointer to this flag, so it is raised before the join and lowered
    // only after it, ready for a later fetch.
    cancelled_.store(true);
    if (worker_.joinable()) worker_.join();
    cancelled_.store(false);
}

platform::Routine FirebaseRemoteConfigController::FetchUntilLoaded() {
    for (;;) {
        log_.Debug("Fetching data...");
        StartWorker();
        co_await platform::WaitUntil{[this] { return workerDone_.load(); }};
        worker_.join();
        // SetFetchedValue() may also have set this during the attempt or the wait before it; the
        // loop then ends even if this fetch failed.
        if (isUpdated()) {
            log_.Debug("Fetch completed successfully!");
            log_.Debug("Data loaded!");
            fetching_ = false;
            co_return;
        }
        std::string error;
        {
            const std::scoped_lock lock(errorMutex_);
            error = lastError_;
        }
        const double wait = backoff_.Next();
        log_.Warning("Fetch encountered an error: " + error + "; next try in " +
                     std::to_string(static_cast<int>(wait)) + " s");
        co_await platform::WaitForSecondsRealtime{wait};
    }
}

// True means that an attempt was there to wait for, not that it ended: running out of time also
// gives true. Between attempts the worker is already joined, so the answer is false.
bool FirebaseRemoteConfigController::AwaitFetchAttempt(std::chrono::milliseconds limit) const {
    if (!worker_.joinable()) return false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!workerDone_.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void FirebaseRemoteConfigController::update() { Announce(); }

void FirebaseRemoteConfigController::Announce() {
    const std::uint64_t generation = generation_.load();
    // Activations between two frames merge: a count going from 1 to 3 tells the listeners once.
    if (generation == seenGeneration_) return;
    seenGeneration_ = generation;
    const bool first = isUpdated() && !announced_;
    // Set before Raise(), so an action that a listener passes to ExecuteWhenInited() runs at once,
    // ahead of those still waiting.
    announced_ = announced_ || first;
    Raise(first);
    if (!first) return;
    // Actions queued by a listener run too, after those already waiting.
    for (std::size_t i = 0; i < waitInitTasks_.size(); ++i) waitInitTasks_[i]();
    waitInitTasks_.clear();
}

void FirebaseRemoteConfigController::Raise(bool first) {
    // A listener may subscribe or leave while being told.
    const std::vector<Subscriber> told = subscribers_;
    for (const Subscriber& subscriber : told) {
        if (!subscriber.once || first) subscriber.listener();
    }
    if (first) std::erase_if(subscribers_, [](const Subscriber& subscriber) { return subscriber.once; });
}

int FirebaseRemoteConfigController::onUpdated(Listener listener) {
    subscribers_.push_back({++nextId_, true, std::move(listener)});
    return nextId_;
}

int FirebaseRemoteConfigController::OnValuesChanged(Listener listener) {
    subscribers_.push_back({++nextId_, false, std::move(listener)});
    return nextId_;
}

void FirebaseRemoteConfigController::RemoveListener(int id) {
    std::erase_if(subscribers_, [id](const Subscriber& subscriber) { return subscriber.id == id; });
}

// Tests announced_, not updated_: an action given after the worker stored its values but before
// the main thread announced them still waits its turn.
void FirebaseRemoteConfigController::ExecuteWhenInited(std::function<void()> action) {
    if (announced_) {
        action();
    } else {
        waitInitTasks_.push_back(std::move(action));
    }
}

// Must run on the main thread, because it calls the listeners before returning.
void FirebaseRemoteConfigController::SetFetchedValue(std::string_view key, std::string_view value) {
    values_.Activate({{std::string(key), std::string(value)}});
    ++generation_;
    updated_.store(true);
    Announce();
}

void FirebaseRemoteConfigController::DisplayData() const {
    log_.Debug("Current Data:");
    log_.Debug(std::string(KEY_REWARDED_COUNT) + " : " +
               std::to_string(GetValue<int>(KEY_REWARDED_COUNT, 0)));
}

void FirebaseRemoteConfigController::onDestroy() {
    JoinWorker();
    Singleton::onDestroy();
}

}  // namespace convoy
