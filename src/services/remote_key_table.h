#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace convoy {

enum class RemoteType { Text, Bool, Int, Int64, Float };

// One remote value the game reads: its type, the default registered before any fetch (none when the
// reader brings its own, such as an ad unit's configured interval) and the range a fetched number is
// clamped to. A key ending in "*" stands for every key that starts with what comes before it.
struct RemoteKey {
    std::string key;
    RemoteType type = RemoteType::Text;
    std::optional<std::string> defaultValue;
    std::optional<double> min;
    std::optional<double> max;
    // The ad layer reads this key too; remote configuration hands it every change.
    bool feedsAds = false;

    bool isFamily() const { return key.ends_with('*'); }
    bool matches(std::string_view name) const;
};

class RemoteKeyTable {
  public:
    RemoteKeyTable() = default;
    explicit RemoteKeyTable(std::vector<RemoteKey> keys) : keys_(std::move(keys)) {}

    // data/remote_defaults.json: a list of {"key", "type": text|bool|int|int64|float, "default": value or
    // null, "min", "max", "ads": true when the ad layer reads it}. A broken file throws DataTableError naming
    // the entry and field.
    static RemoteKeyTable Load(const std::filesystem::path& file);

    // The exact key's entry, else the first family it belongs to, else none.
    const RemoteKey* Find(std::string_view name) const;
    const std::vector<RemoteKey>& Keys() const { return keys_; }

  private:
    std::vector<RemoteKey> keys_;
};

std::string_view RemoteTypeName(RemoteType type);

}  // namespace convoy
