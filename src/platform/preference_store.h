#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace convoy::platform {

using PrefValue = std::variant<int, float, std::string>;

// Key-value store of everything the player keeps between runs. Typed reads of a key that holds another
// type answer the fallback, as a missing key does.
//
// Rule for everything the game pays out over time (a discovery reward behind an open panel, experience
// on a flying star, offline sums, wheel prizes, mission claims): after a kill at any instant the reward
// is either paid or still pending in the store, never neither. Record the pending reward in the same
// batch that takes away what earned it (the merged vehicles, the spin, the claim), clear it in the same
// batch that writes the balance it pays into, and at the next start pay or offer whatever is pending.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual const PrefValue* find(std::string_view key) const = 0;
    virtual void set(std::string_view key, PrefValue value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    // Asks the store to make everything written so far durable now.
    virtual void save() = 0;
    // Writes between begin and commit reach the store together or not at all. Batches nest.
    virtual void beginBatch() = 0;
    virtual void commitBatch() = 0;

    bool hasKey(std::string_view key) const { return find(key) != nullptr; }
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
};

// Writes made in its scope land as one batch.
class PreferenceBatch {
  public:
    explicit PreferenceBatch(PreferenceStore& store) : store_(store) { store_.beginBatch(); }
    ~PreferenceBatch() { store_.commitBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

  private:
    PreferenceStore& store_;
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};
using PrefMap = std::unordered_map<std::string, PrefValue, StringHash, std::equal_to<>>;

// A store that lives only as long as the process: tests, and runs that keep no profile.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    const PrefValue* find(std::string_view key) const override;
    void set(std::string_view key, PrefValue value) override;
    void deleteKey(std::string_view key) override;
    void save() override {}
    void beginBatch() override {}
    void commitBatch() override {}

    const PrefMap& values() const { return values_; }

  private:
    PrefMap values_;
};

}  // namespace convoy::platform
