#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace convoy::platform {

// Why a preferences file could not be used.
struct OpenFailure {
    // Damaged: the contents are broken or not ours and the file should be moved aside. Otherwise the
    // file could not be reached (locked by another run, no permission, a full disk, a directory) and
    // must be left as it is.
    bool damaged = false;
    std::string what;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

// How a file is opened: for writing, or only read (through any log beside it, else as the bare file).
enum class OpenMode { ReadWrite, ReadOnly, Immutable };

// Opens the file with extended result codes and, until the caller clears it, no checkpoint on close: a
// file that has not passed its checks must be closed as it was found.
Connection OpenConnection(const std::filesystem::path& file, OpenMode mode,
                          std::optional<OpenFailure>& failure);

bool IsDamage(int code);
OpenFailure FailureOf(int code, sqlite3* db);
std::string_view ColumnText(sqlite3_stmt* row, int column);
Statement Prepare(sqlite3* db, const char* sql, int& code);
bool Exec(sqlite3* db, const char* sql);

// The first column of the first row of sql as an integer; nothing when the query fails or has no row.
std::optional<long long> QueryInteger(sqlite3* db, const char* sql);

}  // namespace convoy::platform
