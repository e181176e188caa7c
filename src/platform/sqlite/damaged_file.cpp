#include "platform/sqlite/damaged_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "platform/date_time.h"
#include "platform/log.h"

namespace convoy::platform {
namespace {

// The companions go first: a log left beside a fresh main file would be replayed into it.
constexpr std::array<const char*, 4> kParts = {"-wal", "-shm", "-journal", ""};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// "2026-12-22T20:12:00Z" becomes "20261222T201200Z".
std::string CompactStamp(UtcTime now) {
    std::string stamp = FormatIsoTime(now);
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    return stamp;
}

// A name that cannot even be checked counts as free: renaming onto it then fails and is reported.
bool AnyPartExists(const std::filesystem::path& base) {
    std::error_code error;
    return std::ranges::any_of(
        kParts, [&](const char* part) { return std::filesystem::exists(WithSuffix(base, part), error); });
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file, UtcTime now) {
    const std::string stamp = ".corrupt-" + CompactStamp(now);
    std::filesystem::path aside = WithSuffix(file, stamp);
    for (int copy = 2; AnyPartExists(aside); ++copy)
        aside = WithSuffix(file, stamp + "-" + std::to_string(copy));
    return aside;
}

}  // namespace

std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, UtcTime now) {
    const std::filesystem::path aside = FreeAsideName(file, now);
    for (const char* part : kParts) {
        const std::filesystem::path from = WithSuffix(file, part);
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, WithSuffix(aside, part), error);
        if (error) {
            LogError("Cannot move " + from.string() + " aside: " + error.message());
            return {};
        }
    }
    return aside;
}

}  // namespace convoy::platform
