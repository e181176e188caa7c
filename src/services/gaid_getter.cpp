/*
 * Asks the advertising id plugin for the id and receives the answer as a message addressed to this
 * object's name. SubmitGaid() stores the id and runs the queued work; SubmitError() sets a retry
 * time that update() polls. isGaidRetrieving_ keeps a second request from going out while one is
 * open.
 */
#include "services/gaid_getter.h"

#include "platform/advertising_id_plugin.h"
#include "platform/desktop_advertising_id.h"
#include "platform/engine.h"

namespace convoy {
namespace {

int nextObjectNumber = 0;

}  // namespace

void GAIDGetter::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    // Plugins answer by object name; each live getter gets a name of its own.
    sceneObject().setName(sceneObject().name() + "_" + std::to_string(++nextObjectNumber));
    Retrieve();
}

void GAIDGetter::update() {
    if (retryAt_ && engine().time().time() >= *retryAt_) {
        // Cleared before asking, so that an error answered within the call can set a new retry
        // time without it being wiped here.
        retryAt_.reset();
        Retrieve();
    }
}

void GAIDGetter::Retrieve() {
    if (isGaidRetrieving_) {
        log_.Debug("Already waiting...");
        return;
    }
    log_.Debug("get default plugin...");
    auto* plugin = engine().findObjectOfType<platform::AdvertisingIdPlugin>();
    if (plugin == nullptr) {
        log_.Error("No advertising id plugin in the scene");
        return;
    }
    // Raised before the call for the same reason: an answer arriving inside GetGaid() lowers it,
    // and raising it afterwards would block later requests.
    isGaidRetrieving_ = true;
    log_.Debug("Call GetGaid... name: " + sceneObject().name());
    plugin->GetGaid(sceneObject().name());
}

void GAIDGetter::SubmitGaid(std::string_view value) {
    log_.Debug("Retrieved GAID " + platform::RedactedId(value));
    gaid_ = std::string(value);
    isGaidSet_ = true;
    isGaidRetrieving_ = false;
    RunTasks();
}

void GAIDGetter::SubmitError(std::string_view errorMessage) {
    log_.Debug("Error: " + std::string(errorMessage));
    isGaidRetrieving_ = false;
    isGaidSet_ = false;
    log_.Debug("Retry in 5 seconds...");
    // An error at game time 12 leads to a new request in the first frame at or after 17.
    retryAt_ = engine().time().time() + RetrySeconds;
}

void GAIDGetter::ExecuteOnGaid(std::function<void()> action) {
    log_.Debug("Enquque task");
    q_.push_back(std::move(action));
    if (isGaidSet_) {
        RunTasks();
    } else if (!isGaidRetrieving_ && !retryAt_) {
        // Reached, for example, when no plugin was found earlier, since that path leaves neither
        // an open request nor a retry time.
        Retrieve();
    }
}

void GAIDGetter::ExecuteOnGaid(std::function<void(const std::string&)> action) {
    // The id is read when the action runs, not when it is queued.
    ExecuteOnGaid(std::function<void()>([this, action = std::move(action)] { action(gaid_); }));
}

void GAIDGetter::RunTasks() {
    log_.Debug("Executing tasks.");
    // A task may queue another; it runs in this pass too.
    for (std::size_t i = 0; i < q_.size(); ++i) {
        std::function<void()> task = std::move(q_[i]);
        task();
    }
    q_.clear();
}

void GAIDGetter::receiveMessage(std::string_view method, std::string_view argument) {
    if (method == platform::AdvertisingIdPlugin::SubmitGaid) {
        SubmitGaid(argument);
    } else if (method == platform::AdvertisingIdPlugin::SubmitError) {
        SubmitError(argument);
    }
}

}  // namespace convoy
