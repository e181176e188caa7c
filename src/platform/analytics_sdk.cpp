/*
 * Keeps the current channel in one process-wide pointer. Each scope puts back the channel it
 * replaced, so nested scopes must end in reverse order; with none installed, callers get one that
 * discards events.
 */
#include "platform/analytics_sdk.h"

namespace convoy::platform {
namespace {

class NowhereSdk final : public AnalyticsSdk {
  public:
    bool ready() const override { return true; }
    void logEvent(std::string_view /*name*/, const AnalyticsParameters& /*parameters*/) override {}
};

NowhereSdk nowhere;
AnalyticsSdk* installed = nullptr;

}  // namespace

AnalyticsServiceScope::AnalyticsServiceScope(AnalyticsSdk& sdk) : previous_(std::exchange(installed, &sdk)) {}

AnalyticsServiceScope::~AnalyticsServiceScope() { installed = previous_; }

AnalyticsSdk& InstalledAnalytics() { return installed != nullptr ? *installed : nowhere; }

}  // namespace convoy::platform
