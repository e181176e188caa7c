#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/engine_message.h"
#include "platform/log.h"

namespace convoy {

// Brings the device's advertising id from the advertising-id plugin, asking again 5 s after every error
// for as long as the run lasts, and runs the work that waits for the id once it is there. The id is never
// logged in full.
class GAIDGetter : public Singleton<GAIDGetter>, public platform::MessageReceiver {
  public:
    static constexpr double RetrySeconds = 5.0;

    bool isGaidSet() const { return isGaidSet_; }
    const std::string& gaid() const { return gaid_; }
    bool isRetrieving() const { return isGaidRetrieving_; }

    void ExecuteOnGaid(std::function<void()> action);
    void ExecuteOnGaid(std::function<void(const std::string&)> action);
    void SubmitGaid(std::string_view value);
    void SubmitError(std::string_view errorMessage);

    void receiveMessage(std::string_view method, std::string_view argument) override;

  protected:
    void awake() override;
    void update() override;

  private:
    void Retrieve();
    void RunTasks();

    platform::LogChannel log_{"###GAIDGetter: "};
    bool isGaidSet_ = false;
    bool isGaidRetrieving_ = false;
    std::string gaid_;
    std::vector<std::function<void()>> q_;
    std::optional<double> retryAt_;  // game time
};

}  // namespace convoy
