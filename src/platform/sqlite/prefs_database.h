#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace convoy::platform {

// Why a preferences file could not be used.
struct OpenFailure {
    // Damaged: the contents are broken and the file should be moved aside. Otherwise the file could not
    // be reached (locked by another run, no permission, a directory) and must be left as it is.
    bool damaged = false;
    std::string what;
};

class PrefsDatabase;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct OpenedPrefs {
    std::unique_ptr<PrefsDatabase> db;  // null when opening failed
    PrefMap values;
    std::optional<OpenFailure> failure;
};

// One SQLite file holding one table of typed preference values, with the statements the store needs.
class PrefsDatabase {
  public:
    // Opens (creating it when missing), checks the file and reads every stored value.
    static OpenedPrefs open(const std::filesystem::path& file);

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
    // SQLite's message for the last operation that failed.
    const std::string& lastError() const { return lastError_; }

  private:
    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    std::optional<OpenFailure> prepare(const std::filesystem::path& file, PrefMap& values);
    std::optional<OpenFailure> readValues(const std::filesystem::path& file, PrefMap& values);
    bool exec(const char* sql);
    bool succeeded(bool ok);

    sqlite3* db_;
    std::string lastError_;
    Statement upsert_;
    Statement remove_;
};

}  // namespace convoy::platform
