#pragma once

#include <chrono>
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
    // How often a running game refreshes the backup (a clean end always does), and how often writes try
    // again to open a file that could not be written (every save always does).
    static constexpr std::chrono::minutes BackupInterval{3};
    static constexpr std::chrono::seconds ReopenInterval{5};

    // Never stops the game: a damaged file is moved aside and the store starts from the backup or empty
    // in its place. A file that cannot be written (a full disk, a read-only directory, a lock held by
    // another program) is read if it can be, and every save tries to open it again; once it opens,
    // everything is written.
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
    // False while the file cannot be written and the values live in memory only.
    bool isOnDisk() const { return db_ != nullptr; }
    // Copies the store to its backup file now. False when the copy failed or there is no file to copy.
    bool backup();

  private:
    using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

    void open();
    void readWhatCanBeRead(const std::string& why);
    bool reopen();
    // The store's own upkeep between writes: the next open attempt or the next backup, when due.
    void upkeep();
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
    // Whether saves keep trying to open a file that could not be written; not after damage that could
    // not be moved aside.
    bool retryOpen_ = false;
    std::chrono::steady_clock::time_point lastBackup_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastOpenAttempt_ = std::chrono::steady_clock::now();
    bool backupFailureReported_ = false;
};

inline constexpr std::string_view kProfileStoreFileName = "prefs.sqlite";

// The store of the player's profile directory, which is created when missing.
std::unique_ptr<PreferenceStore> OpenProfileStore(const std::filesystem::path& dir);

}  // namespace convoy::platform
