#include "platform/sqlite/prefs_database.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/log.h"
#include "platform/sqlite/prefs_checks.h"

namespace convoy::platform {
namespace {

constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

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

// A table this store cannot read or write is as good as a damaged one: every later run would fail
// the same way.
OpenFailure StatementFailure(int code, sqlite3* db) {
    OpenFailure failure = FailureOf(code, db);
    if ((code & 0xff) == SQLITE_ERROR) failure.damaged = true;
    return failure;
}

std::optional<OpenFailure> ReadValues(sqlite3* db, const std::filesystem::path& file, PrefMap& values) {
    int code = SQLITE_OK;
    const Statement rows = Prepare(db, kSelectAll, code);
    if (code != SQLITE_OK) return StatementFailure(code, db);
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string_view key = ColumnText(rows.get(), 0);
        if (key == kStoreIdKey) continue;
        if (auto value = DecodeValue(ColumnText(rows.get(), 1), rows.get())) {
            values.insert_or_assign(std::string(key), std::move(*value));
        } else {
            LogWarning("Preferences file " + file.string() + ": key \"" + std::string(key) +
                       "\" holds a value of no known type; it reads as missing");
        }
    }
    if (code != SQLITE_DONE) return FailureOf(code, db);
    return {};
}

}  // namespace

OpenedPrefs PrefsDatabase::open(const std::filesystem::path& file) {
    OpenedPrefs opened;
    Connection connection = OpenConnection(file, OpenMode::ReadWrite, opened.failure);
    if (!connection) return opened;
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(std::move(connection)));
    opened.failure = db->prepare(file, opened.values);
    if (opened.failure) {
        opened.values.clear();
    } else {
        opened.db = std::move(db);
    }
    return opened;
}

OpenedPrefs PrefsDatabase::read(const std::filesystem::path& file) {
    OpenedPrefs opened;
    // Through the log when it can be read; else the main file alone, as it was last checkpointed.
    for (const OpenMode mode : {OpenMode::ReadOnly, OpenMode::Immutable}) {
        opened.failure.reset();
        opened.values.clear();
        const Connection db = OpenConnection(file, mode, opened.failure);
        if (!db) continue;
        opened.failure = CheckStore(db.get(), ReadHeaderStoreId(file));
        if (!opened.failure) opened.failure = ReadValues(db.get(), file, opened.values);
        if (!opened.failure || opened.failure->damaged) break;
    }
    if (opened.failure) opened.values.clear();
    return opened;
}

std::optional<OpenFailure> PrefsDatabase::check(const std::filesystem::path& file) {
    std::optional<OpenFailure> failure;
    const Connection db = OpenConnection(file, OpenMode::ReadWrite, failure);
    if (!db) return failure;
    return CheckStore(db.get(), ReadHeaderStoreId(file));
}

PrefsDatabase::~PrefsDatabase() {
    upsert_.reset();
    remove_.reset();
}

std::optional<OpenFailure> PrefsDatabase::prepare(const std::filesystem::path& file, PrefMap& values) {
    sqlite3* db = db_.get();
    const std::int32_t headerId = ReadHeaderStoreId(file);
    if (auto failure = CheckStore(db, headerId)) return failure;
    const bool fresh = QueryInteger(db, "PRAGMA page_count").value_or(0) == 0;
    // A new file gets its id and table before it turns to a log, so the main file always holds both.
    if (fresh) {
        if (auto failure = stampNewStore()) return failure;
    }

    // In WAL mode a commit is complete once its frames are in the log file, written with write() before
    // the call returns, so a write that has returned survives a killed process. synchronous=NORMAL leaves
    // out the fsync of every commit (only a power cut can cost the last few) and syncs at checkpoints,
    // which keeps a single write in the tens of microseconds.
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")) {
        return FailureOf(sqlite3_extended_errcode(db), db);
    }
    // A store from before ids gets one, checkpointed at once so that the main file carries it. When that
    // cannot be written now, the next start tries again.
    if (!fresh && headerId == 0 && !stampNewStore()) exec("PRAGMA wal_checkpoint(TRUNCATE)");
    if (auto failure = ReadValues(db, file, values)) return failure;

    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    upsert_.reset(raw);
    if (code != SQLITE_OK) return StatementFailure(code, db);
    code = sqlite3_prepare_v3(db, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    remove_.reset(raw);
    if (code != SQLITE_OK) return StatementFailure(code, db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

std::optional<OpenFailure> PrefsDatabase::stampNewStore() {
    sqlite3* db = db_.get();
    const std::string id = std::to_string(NewStoreId());
    const std::string stamp =
        "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
        "; PRAGMA user_version = " + id + "; " + kCreatePrefsTable +
        "; INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('" + std::string(kStoreIdKey) +
        "', 'int', " + id + "); COMMIT";
    if (exec(stamp.c_str())) return {};
    OpenFailure failure = FailureOf(sqlite3_extended_errcode(db), db);
    rollback();
    return failure;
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
    if (!sqlite3_get_autocommit(db_.get())) exec("ROLLBACK");
}

bool PrefsDatabase::checkpoint() {
    return succeeded(sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                               nullptr) == SQLITE_OK);
}

bool PrefsDatabase::backupTo(const std::filesystem::path& target) {
    std::filesystem::path partial = target;
    partial += ".partial";
    std::error_code error;
    std::filesystem::remove(partial, error);
    std::optional<OpenFailure> failure;
    bool copied = false;
    {
        const Connection copy = OpenConnection(partial, OpenMode::ReadWrite, failure);
        if (!copy) {
            lastError_ = failure ? failure->what : "cannot create " + partial.string();
            return false;
        }
        sqlite3_db_config(copy.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db_.get(), "main");
        if (backup != nullptr) {
            copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            sqlite3_backup_finish(backup);
        }
        // One self-contained file: no log of its own to lose beside it.
        copied = copied && Exec(copy.get(), "PRAGMA journal_mode=DELETE");
        if (!copied) lastError_ = sqlite3_errmsg(copy.get());
    }
    if (copied) std::filesystem::rename(partial, target, error);
    if (copied && !error) return true;
    if (error) lastError_ = error.message();
    std::filesystem::remove(partial, error);
    return false;
}

bool PrefsDatabase::exec(const char* sql) { return succeeded(Exec(db_.get(), sql)); }

bool PrefsDatabase::succeeded(bool ok) {
    if (!ok) lastError_ = sqlite3_errmsg(db_.get());
    return ok;
}

}  // namespace convoy::platform
