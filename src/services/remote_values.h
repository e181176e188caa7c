#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "services/remote_key_table.h"

namespace convoy {

// How a remote text reads as each type. Nothing when it does not read: the caller falls back.
std::optional<bool> ParseRemoteBool(std::string_view text);  // true/false/1/0, any letter case
std::optional<std::int64_t> ParseRemoteInt(std::string_view text);
std::optional<double> ParseRemoteFloat(std::string_view text);  // "2,5" reads as 2.5

// The remote values as the game sees them: the registered defaults and the values a fetch activated,
// both as texts. Any thread may read or write at any time: a fetch completes on its own thread while
// frames read.
class RemoteConfigValues {
  public:
    explicit RemoteConfigValues(RemoteKeyTable table = {});

    // Adds the default when the key has none yet; answers whether it was added.
    bool AddDefault(std::string_view key, std::string_view value);
    // Fetched values replace earlier ones key by key.
    void Activate(const std::map<std::string, std::string>& fetched);

    bool Has(std::string_view key) const;
    // The fetched text, else the registered default.
    std::optional<std::string> Text(std::string_view key) const;

    // A fetched value that does not read as T, or lies outside the key's range, gives way to the
    // registered default (clamped into the range), then to `fallback`. Unknown keys answer `fallback`.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Resolve<T>(key).value_or(std::move(fallback));
    }
    // The value a reader of the key's type sees, written back as text (a clamped number as its bound,
    // "TRUE" as "true"); none when neither the fetched value nor the default reads. Keys outside the
    // table answer their text as it stands.
    std::optional<std::string> Effective(std::string_view key) const;

    // Every fixed key of the table, every registered default and every fetched key.
    std::set<std::string> InUse() const;
    const RemoteKeyTable& Table() const { return table_; }

  private:
    template <class T>
    std::optional<T> Resolve(std::string_view key) const;
    std::optional<std::string> Lookup(const std::map<std::string, std::string, std::less<>>& values,
                                      std::string_view key) const;

    const RemoteKeyTable table_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
};

}  // namespace convoy
