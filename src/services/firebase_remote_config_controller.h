#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/singleton.h"
#include "platform/log.h"
#include "platform/retry_backoff.h"
#include "services/remote_fetch.h"
#include "services/remote_values.h"

namespace convoy {

struct RemoteConfigSettings {
    RemoteKeyTable keys;
    // Where the remote document is fetched from; empty: the defaults serve for the whole run.
    std::string url;
    RemoteFetchLimits limits;
};

// The game's remote configuration: the defaults of the key table from the start, then the values of the
// remote document once a fetch brought them in. A failed fetch is tried again after a growing wait until
// one succeeds. Lookups are safe from any thread; notifications run on the main thread.
class FirebaseRemoteConfigController : public Singleton<FirebaseRemoteConfigController> {
  public:
    using Listener = std::function<void()>;
    static constexpr std::string_view KEY_REWARDED_COUNT = "rewarded_count_1";
    static constexpr std::string_view KEY_SESSION_LEGTH_TO_INVOKE_BONUS = "sessionLenghtToInvokeBonusMessage";
    static constexpr std::string_view KEY_IS_PART_OF_BONUS_EXPERIMENT = "isPartOfBonusExperiment";

    explicit FirebaseRemoteConfigController(RemoteConfigSettings settings);
    ~FirebaseRemoteConfigController() override;
    FirebaseRemoteConfigController(const FirebaseRemoteConfigController&) = delete;
    FirebaseRemoteConfigController& operator=(const FirebaseRemoteConfigController&) = delete;

    // Remote values were fetched and activated in this run.
    bool isUpdated() const { return updated_.load(); }
    // Once, on the main thread, when the first remote values are in.
    int onUpdated(Listener listener);
    // Every time values change (each activation, and the driver's `remote set`), on the main thread.
    int OnValuesChanged(Listener listener);
    void RemoveListener(int id);

    bool AddDefault(std::string_view key, std::string_view value) { return values_.AddDefault(key, value); }
    template <class T>
    T GetValue(std::string_view key, T defValue) const {
        return values_.Get<T>(key, defValue);
    }
    // Values in: runs at once; otherwise on the main thread when they arrive.
    void ExecuteWhenInited(std::function<void()> action);
    // Starts fetching unless a fetch runs or values are in already.
    void FetchDataAsync();
    void DisplayData() const;

    // As if a fetch had brought `value` for `key`.
    void SetFetchedValue(std::string_view key, std::string_view value);
    // The next fetch fails, as if the network had dropped.
    void FailNextFetch() { failNext_.store(true); }
    const RemoteConfigValues& Values() const { return values_; }
    // Blocks until a running fetch attempt has ended or `limit` passed; answers whether one was running.
    // For runs that must not depend on the network's speed (headless scripts).
    bool AwaitFetchAttempt(std::chrono::milliseconds limit) const;

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    struct Subscriber {
        int id;
        bool once;
        Listener listener;
    };

    platform::Routine FetchUntilLoaded();
    void StartWorker();
    void JoinWorker();
    void Announce();
    void Raise(bool first);

    RemoteConfigSettings settings_;
    RemoteConfigValues values_;
    platform::LogChannel log_{"### [FirebaseRemote]: "};
    platform::RetryBackoff backoff_;
    std::thread worker_;
    std::atomic<bool> workerDone_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> failNext_{false};
    std::atomic<bool> updated_{false};
    std::atomic<std::uint64_t> generation_{0};
    std::mutex errorMutex_;
    std::string lastError_;
    std::uint64_t seenGeneration_ = 0;
    bool announced_ = false;
    bool fetching_ = false;
    int nextId_ = 0;
    std::vector<Subscriber> subscribers_;
    std::vector<std::function<void()>> waitInitTasks_;
};

}  // namespace convoy
