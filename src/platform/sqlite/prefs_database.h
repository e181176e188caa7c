#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/preference_store.h"
#include "platform/sqlite/sqlite_handles.h"

namespace convoy::platform {

class PrefsDatabase;

struct OpenedPrefs {
    std::unique_ptr<PrefsDatabase> db;  // null when opening failed, and after a read-only open
    PrefMap values;
    std::optional<OpenFailure> failure;
};

// One SQLite file holding one table of typed preference values, with the statements the store needs.
class PrefsDatabase {
  public:
    // Opens (creating it when missing), checks the file and reads every stored value. Nothing is written
    // to a file before it has passed its checks.
    static OpenedPrefs open(const std::filesystem::path& file);
    // Reads every value of a file that cannot be opened for writing, and closes it again.
    static OpenedPrefs read(const std::filesystem::path& file);
    // Checks a file without writing to it or keeping it open.
    static std::optional<OpenFailure> check(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Stores the value under key, or removes the key when value is null. False when the write failed.
    bool write(std::string_view key, const PrefValue* value);
    bool begin();
    bool commit();
    void rollback();
    // Copies the write-ahead log into the main file and syncs both.
    bool checkpoint();
    // A complete copy of the store in target, made by SQLite's online backup into a file beside it that
    // then replaces target, so a failed copy never costs the previous one.
    bool backupTo(const std::filesystem::path& target);
    // SQLite's message for the last operation that failed.
    const std::string& lastError() const { return lastError_; }

  private:
    explicit PrefsDatabase(Connection db) : db_(std::move(db)) {}
    std::optional<OpenFailure> prepare(const std::filesystem::path& file, PrefMap& values);
    std::optional<OpenFailure> stampNewStore();
    bool exec(const char* sql);
    bool succeeded(bool ok);

    Connection db_;
    std::string lastError_;
    Statement upsert_;
    Statement remove_;
};

}  // namespace convoy::platform
