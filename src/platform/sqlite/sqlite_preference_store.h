#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/preference_store.h"

namespace convoy::platform {

class PrefsDatabase;

// The player's preferences in one SQLite file. Every value is read into memory when the store opens and
// reads are answered from there; every write goes through to the file at once.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // Never stops the game: a damaged file is moved aside and an empty store starts in its place; a file
    // that cannot be opened at all leaves a store that keeps its values for this run only.
    explicit SqlitePreferenceStore(std::filesystem::path file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const PrefValue* find(std::string_view key) const override;
    void set(std::string_view key, PrefValue value) override;
    void deleteKey(std::string_view key) override;
    // Writes again whatever failed to land before, then checkpoints so the main file holds everything.
    void save() override;
    void beginBatch() override;
    void commitBatch() override;

    const std::filesystem::path& file() const { return file_; }
    const PrefMap& values() const { return memory_.values(); }
    // False when the file could not be opened and the values live in memory only.
    bool isOnDisk() const { return db_ != nullptr; }

  private:
    using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

    void open();
    void written(std::string_view key);
    bool writeTogether(const KeySet& keys);
    void reportWriteFailure();

    std::filesystem::path file_;
    std::unique_ptr<PrefsDatabase> db_;
    // Every value, as the game last set it; the file follows.
    MemoryPreferenceStore memory_;
    int batchDepth_ = 0;
    KeySet batchKeys_;
    // Keys whose latest value did not reach the file; save() tries them again.
    KeySet unsaved_;
    bool writeFailureReported_ = false;
};

inline constexpr std::string_view kProfileStoreFileName = "prefs.sqlite";

// The store of the player's profile directory, which is created when missing.
std::unique_ptr<PreferenceStore> OpenProfileStore(const std::filesystem::path& dir);

}  // namespace convoy::platform
