#include "platform/sqlite/prefs_database.h"

#include <sqlite3.h>

#include <limits>
#include <type_traits>
#include <utility>

#include "platform/log.h"

namespace convoy::platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT "
    "ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

OpenFailure FailureOf(int code, sqlite3* db) {
    return {IsDamage(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// SQLite binds a null pointer as NULL, which an empty key or text must not become.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    std::visit(
        [statement](const auto& stored) {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, int>) {
                BindText(statement, 2, "int");
                sqlite3_bind_int(statement, 3, stored);
            } else if constexpr (std::is_same_v<T, float>) {
                BindText(statement, 2, "float");
                sqlite3_bind_double(statement, 3, static_cast<double>(stored));
            } else {
                BindText(statement, 2, "text");
                BindText(statement, 3, stored);
            }
        },
        value);
}

std::optional<PrefValue> DecodeValue(std::string_view type, sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return {};
        return static_cast<int>(number);
    }
    if (type == "float") {
        // SQLite keeps a NaN as NULL.
        if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
            return static_cast<float>(sqlite3_column_double(row, 2));
        }
    }
    if (type == "text" && storage == SQLITE_TEXT) return std::string(ColumnText(row, 2));
    return {};
}

std::optional<OpenFailure> QuickCheck(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    const Statement check(raw);
    if (code != SQLITE_OK) return FailureOf(code, db);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return FailureOf(code, db);
    const std::string_view verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") return OpenFailure{true, "quick_check: " + std::string(verdict)};
    return {};
}

}  // namespace

void StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

OpenedPrefs PrefsDatabase::open(const std::filesystem::path& file) {
    OpenedPrefs opened;
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(
        file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle needs closing even when opening failed.
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    if (code != SQLITE_OK) {
        opened.failure = FailureOf(code, raw);
        return opened;
    }
    opened.failure = db->prepare(file, opened.values);
    if (opened.failure) {
        opened.values.clear();
    } else {
        opened.db = std::move(db);
    }
    return opened;
}

PrefsDatabase::~PrefsDatabase() {
    upsert_.reset();
    remove_.reset();
    sqlite3_close_v2(db_);
}

std::optional<OpenFailure> PrefsDatabase::prepare(const std::filesystem::path& file, PrefMap& values) {
    sqlite3_extended_result_codes(db_, 1);
    // Until the file has passed its checks, closing must not write to it: a damaged file is kept as found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto failure = QuickCheck(db_)) return failure;

    // In WAL mode a commit is complete once its frames are in the log file, written with write() before
    // the call returns, so a write that has returned survives a killed process. synchronous=NORMAL leaves
    // out the fsync of every commit (only a power cut can cost the last few) and syncs at checkpoints,
    // which keeps a single write in the tens of microseconds.
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") || !exec(kCreateTable)) {
        return FailureOf(sqlite3_extended_errcode(db_), db_);
    }
    if (auto failure = readValues(file, values)) return failure;

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        return FailureOf(sqlite3_extended_errcode(db_), db_);
    }
    upsert_.reset(raw);
    if (sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        return FailureOf(sqlite3_extended_errcode(db_), db_);
    }
    remove_.reset(raw);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

std::optional<OpenFailure> PrefsDatabase::readValues(const std::filesystem::path& file, PrefMap& values) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, kSelectAll, -1, &raw, nullptr);
    const Statement rows(raw);
    // A table this store cannot read is as good as a damaged one.
    if ((code & 0xff) == SQLITE_ERROR) return OpenFailure{true, sqlite3_errmsg(db_)};
    if (code != SQLITE_OK) return FailureOf(code, db_);
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string_view key = ColumnText(rows.get(), 0);
        if (auto value = DecodeValue(ColumnText(rows.get(), 1), rows.get())) {
            values.insert_or_assign(std::string(key), std::move(*value));
        } else {
            LogWarning("Preferences file " + file.string() + ": key \"" + std::string(key) +
                       "\" holds a value of no known type; it reads as missing");
        }
    }
    if (code != SQLITE_DONE) return FailureOf(code, db_);
    return {};
}

bool PrefsDatabase::write(std::string_view key, const PrefValue* value) {
    sqlite3_stmt* statement = value ? upsert_.get() : remove_.get();
    BindText(statement, 1, key);
    if (value) BindValue(statement, *value);
    const bool ok = succeeded(sqlite3_step(statement) == SQLITE_DONE);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool PrefsDatabase::begin() { return exec("BEGIN IMMEDIATE"); }
bool PrefsDatabase::commit() { return exec("COMMIT"); }

void PrefsDatabase::rollback() {
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
}

bool PrefsDatabase::checkpoint() {
    return succeeded(sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
                     SQLITE_OK);
}

bool PrefsDatabase::exec(const char* sql) {
    return succeeded(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

bool PrefsDatabase::succeeded(bool ok) {
    if (!ok) lastError_ = sqlite3_errmsg(db_);
    return ok;
}

}  // namespace convoy::platform
