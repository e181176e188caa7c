/*
 * Sends each log line with its level to one process-wide sink, which a scoped object can swap and
 * later restore. The free functions end in the same write; a channel first checks its switch, then
 * joins its prefix to the text.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace convoy::platform {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A view need not end in a null character, so its size is passed as the precision, which
    // printf expects as an int.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

LogSink& CurrentSink() {
    static LogSink sink = WriteToStandardError;
    return sink;
}

void Write(LogLevel level, std::string_view line) { CurrentSink()(level, line); }

std::string Prefixed(std::string_view prefix, std::string_view text) {
    std::string line;
    line.reserve(prefix.size() + text.size());
    line.append(prefix).append(text);
    return line;
}

}  // namespace

void LogDebug(std::string_view line) { Write(LogLevel::Debug, line); }

void LogDebugJoined(std::string_view prefix, std::initializer_list<std::string_view> parts) {
    thread_local std::string line;
    line.assign(prefix);
    for (std::string_view part : parts) line.append(part);
    Write(LogLevel::Debug, line);
}
void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

// The destructor puts back whatever was current here, so nested scopes must end in reverse order.
ScopedLogSink::ScopedLogSink(LogSink sink) : previous_(std::exchange(CurrentSink(), std::move(sink))) {}
ScopedLogSink::~ScopedLogSink() { CurrentSink() = std::move(previous_); }

void LogChannel::Debug(std::string_view text) const {
    // The joined string lives only until this call returns; a sink that keeps the line must copy
    // it.
    if (isLog) LogDebug(Prefixed(prefix, text));
}
void LogChannel::Warning(std::string_view text) const {
    if (isLog) LogWarning(Prefixed(prefix, text));
}
void LogChannel::Error(std::string_view text) const {
    if (isLog) LogError(Prefixed(prefix, text));
}

}  // namespace convoy::platform
