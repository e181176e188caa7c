#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace convoy::platform {

enum class LogLevel { Debug, Warning, Error };

// Where log lines go. Standard error unless a test or tool installs its own sink.
using LogSink = std::function<void(LogLevel, std::string_view line)>;

void LogDebug(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
// One debug line, the prefix and then the parts, put together in a buffer the thread keeps: a line logged
// again and again (at a banner's every reload) allocates nothing once the buffer has grown to it.
void LogDebugJoined(std::string_view prefix, std::initializer_list<std::string_view> parts);

// Installs a sink for its lifetime and puts the previous one back afterwards.
class ScopedLogSink {
  public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

  private:
    LogSink previous_;
};

// A component's log switch and fixed prefix ("### [ADS]: "). Lines are only built when the switch is on.
struct LogChannel {
    std::string_view prefix;
    bool isLog = true;

    void Debug(std::string_view text) const;
    void Warning(std::string_view text) const;
    void Error(std::string_view text) const;
};

}  // namespace convoy::platform
