#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http_worker.h"
#include "services/gdpr_depend_analytics_service.h"

namespace convoy {

// Reports progress (ad shows, logins) to the game's stats server, one GET per event:
// base + "progress?game_id=" + id + "&gaid=" + advertising id + "&name=value"... Events wait for the
// player's analytics consent and for the advertising id; with no server address nothing is reported.
class NetworkStatsSender : public GdprDependAnalyticsService<NetworkStatsSender, std::string> {
  public:
    static constexpr std::string_view ServiceName = "rellic-stats-sender";
    static constexpr double DefaultCooldown = 10.0;

    // `serverBase` ends with "/games/"; empty: the sender reports nothing.
    explicit NetworkStatsSender(std::string serverBase, std::string packageId);
    ~NetworkStatsSender() override;
    NetworkStatsSender(const NetworkStatsSender&) = delete;
    NetworkStatsSender& operator=(const NetworkStatsSender&) = delete;

    void SubmitScore(int score, bool isNewRecord);
    void SubmitAmount(int amount, bool isNewRecord);
    void SubmitScoreAmount(int score, int amount, bool isNewRecord);
    void SubmitCustomStats(const std::map<std::string, std::string>& stats, bool isNewRecord);
    void SubmitScoreCooldown(int score, bool isNewRecord);
    void SubmitScoreCooldownForced(bool isNewRecord);
    void SubmitScoreAmountCooldownForced(int amount, bool isNewRecord);
    void SetScoreMultiplier(int multiplier, int seconds);
    void SetScoreMultiplier(int multiplier);

    std::string AppIdentifier() const;
    void SetAppIdentifier(std::string_view identifier);

    bool _isIgnoreOnCooldown = false;  // NOLINT(readability-identifier-naming): the design's switch
    double cooldown = DefaultCooldown;

    // Requests answered so far (whatever the answer), and events not answered yet: waiting for consent,
    // for the id, or on their way.
    int requestsDone() const { return done_; }
    std::size_t pendingCount() const;
    bool enabled() const { return !serverBase_.empty(); }

  protected:
    void OnInitialization() override {}
    bool CheckConditions() override;
    void SendEvent(const std::string& name, const std::string& parameters) override;
    void awake() override;
    void update() override;

  private:
    int MultipliedScore(int score);
    void Submit(std::string parameters);
    std::string RequestFor(const std::string& parameters) const;
    double Now() const;

    std::string serverBase_;
    std::string packageId_;
    bool isCustomIdentifier_ = false;
    std::string identifierCustom_;
    int scoreMultiplier_ = 1;
    std::optional<double> multiplierEndsAt_;  // game clock
    std::optional<double> timeLastSend_;
    int scoreDelayed_ = 0;
    int waitingForId_ = 0;
    int done_ = 0;
    std::unique_ptr<platform::HttpWorker> worker_;
};

// The value as it may stand in a URL query: letters, digits and "-._~" as they are, the rest as %XX.
std::string PercentEncoded(std::string_view value);

}  // namespace convoy
