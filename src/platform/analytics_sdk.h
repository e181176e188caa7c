#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace convoy::platform {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The analytics channel the game's events leave through. Called on the main thread only.
class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;
    // The channel can take events (its dependencies are in place).
    virtual bool ready() const = 0;
    virtual void logEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;

  protected:
    AnalyticsSdk() = default;
    AnalyticsSdk(const AnalyticsSdk&) = default;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = default;
};

// The channel the host lends the game for as long as the scope lives. Without one, events go nowhere.
class AnalyticsServiceScope {
  public:
    explicit AnalyticsServiceScope(AnalyticsSdk& sdk);
    ~AnalyticsServiceScope();
    AnalyticsServiceScope(const AnalyticsServiceScope&) = delete;
    AnalyticsServiceScope& operator=(const AnalyticsServiceScope&) = delete;

  private:
    AnalyticsSdk* previous_;
};

AnalyticsSdk& InstalledAnalytics();

}  // namespace convoy::platform
