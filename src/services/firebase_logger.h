#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/analytics_sdk.h"
#include "services/gdpr_depend_analytics_service.h"

namespace convoy {

// The game's analytics events, through the analytics channel the host installed.
class FirebaseLogger : public GdprDependAnalyticsService<FirebaseLogger, platform::AnalyticsParameters> {
  public:
    static constexpr std::string_view ItemIdParameter = "item_id";
    static constexpr std::string_view GameIdentifier = "com.convoy.game";

    FirebaseLogger() : GdprDependAnalyticsService("FirebaseLogger") {}

    // The event `eventName` with the item id 0, the game id and one text parameter per entry.
    void SubmitCustomStats(const std::map<std::string, std::string>& stats, std::string_view eventName);
    void LogLevelComplete(int level, double time, std::string_view gamemode, int difficulty);
    void SubmitScore(int score, bool isNewRecord);
    void SubmitAmount(int amount, bool isNewRecord);
    void SubmitScoreAmount(int score, int amount, bool isNewRecord);
    static std::string_view GameId() { return GameIdentifier; }

  protected:
    void OnInitialization() override {}
    bool CheckConditions() override { return platform::InstalledAnalytics().ready(); }
    void SendEvent(const std::string& name, const platform::AnalyticsParameters& parameters) override {
        platform::InstalledAnalytics().logEvent(name, parameters);
    }
};

}  // namespace convoy
