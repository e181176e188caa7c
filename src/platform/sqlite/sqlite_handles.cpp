/*
 * Thin layer over the SQLite C API that ties connections and statements to owning handles and
 * turns result codes into failures marked as damage or not. A connection is opened in one of three
 * modes, and statements are then prepared on it and stepped by the caller. Errors are read back
 * from the connection, so it has to be still open when a failure is built.
 */
#include "platform/sqlite/sqlite_handles.h"

#include <sqlite3.h>

#include <cctype>
#include <string>

namespace convoy::platform {
namespace {

// A file: URI of the path, with everything but the plain characters escaped.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    // The path "a b?.db" becomes "file:a%20b%3F.db?mode=ro"; an unescaped '?' or '#' would end the
    // path early. The bytes are unsigned so that those above 0x7F are valid for isalnum and as
    // indexes into kHex.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

}  // namespace

void StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
// The v2 close waits for statements that are still open instead of refusing, so a statement that
// outlives its connection handle can still be finalised.
void ConnectionDeleter::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Connection OpenConnection(const std::filesystem::path& file, OpenMode mode,
                          std::optional<OpenFailure>& failure) {
    sqlite3* raw = nullptr;
    int code = SQLITE_OK;
    if (mode == OpenMode::ReadWrite) {
        // NOMUTEX leaves out the connection's own lock, so two threads must not use it at the same
        // time.
        code = sqlite3_open_v2(file.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        // immutable=1 makes SQLite skip locking and ignore any log, reading the main file alone.
        const std::string uri = FileUri(file, mode == OpenMode::ReadOnly ? "mode=ro" : "mode=ro&immutable=1");
        code = sqlite3_open_v2(uri.c_str(), &raw,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    // The handle needs closing even when opening failed.
    Connection db(raw);
    if (code != SQLITE_OK) {
        // The message is taken while db still owns the handle; returning closes it.
        failure = FailureOf(code, raw);
        return {};
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return db;
}

bool IsDamage(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

OpenFailure FailureOf(int code, sqlite3* db) {
    return {IsDamage(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// The view points into SQLite's own buffer and lasts only until the statement is stepped, reset or
// finalised, so callers copy what they keep. NULL reads as empty text.
std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// On failure the handle is null and code holds the reason, so code must be checked before
// stepping.
Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<long long> QueryInteger(sqlite3* db, const char* sql) {
    int code = SQLITE_OK;
    const Statement query = Prepare(db, sql, code);
    if (code != SQLITE_OK || sqlite3_step(query.get()) != SQLITE_ROW) return {};
    return sqlite3_column_int64(query.get(), 0);
}

}  // namespace convoy::platform
