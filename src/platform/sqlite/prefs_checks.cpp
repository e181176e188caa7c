/*
 * Decides whether an opened SQLite file is one of our stores, using only reads. The checks run
 * from the general to the specific: sound pages, then the exact schema, then matching ids, and the
 * first failure ends the run. The id from the main file's raw header is passed in by the caller,
 * so it can be compared with what SQLite reports once a log has been applied.
 */
#include "platform/sqlite/prefs_checks.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <limits>
#include <random>
#include <string>

namespace convoy::platform {
namespace {

// The length is given because the closing NUL is part of the magic; without it the view would stop
// at 15 characters.
constexpr std::string_view kHeaderMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kUserVersionOffset = 60;
constexpr std::size_t kApplicationIdOffset = 68;

std::int32_t BigEndianAt(const std::array<char, kHeaderSize>& header, std::size_t offset) {
    std::uint32_t value = 0;
    // Going through unsigned char keeps bytes above 0x7F from sign-extending over the ones already
    // shifted in. Bytes 00 00 01 02 give 258.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(header[offset + i]);
    return static_cast<std::int32_t>(value);
}

// Only the first row is read: it is "ok" for a sound file and otherwise describes the first
// problem, which is enough to reject it.
std::optional<OpenFailure> QuickCheck(sqlite3* db) {
    int code = SQLITE_OK;
    const Statement check = Prepare(db, "PRAGMA quick_check", code);
    if (code != SQLITE_OK) return FailureOf(code, db);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return FailureOf(code, db);
    const std::string_view verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") return OpenFailure{true, "quick_check: " + std::string(verdict)};
    return {};
}

// How SQLite itself records our table, so a comparison ignores nothing but its own spelling.
const std::string& OurTableSql() {
    // Built once, by creating the table in a throwaway in-memory database and reading back its
    // recorded text. The statement is declared after the connection, so it is finalised first.
    static const std::string sql = [] {
        sqlite3* raw = nullptr;
        sqlite3_open(":memory:", &raw);
        const Connection db(raw);
        Exec(raw, kCreatePrefsTable);
        int code = SQLITE_OK;
        const Statement row = Prepare(raw, "SELECT sql FROM sqlite_schema WHERE name = 'prefs'", code);
        return sqlite3_step(row.get()) == SQLITE_ROW ? std::string(ColumnText(row.get(), 0)) : std::string();
    }();
    return sql;
}

// Accepts one table with exactly our SQL and no other object. WITHOUT ROWID keeps the primary key
// in the table itself, so no automatic index shows up as a second object. A prefs table with
// different columns counts as a stranger too.
std::optional<OpenFailure> CheckSchema(sqlite3* db, bool& empty) {
    int code = SQLITE_OK;
    const Statement rows = Prepare(db, "SELECT type, name, sql FROM sqlite_schema", code);
    if (code != SQLITE_OK) return FailureOf(code, db);
    int objects = 0;
    bool ours = false;
    std::string stranger;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        ++objects;
        const std::string_view type = ColumnText(rows.get(), 0);
        const std::string_view name = ColumnText(rows.get(), 1);
        if (type == "table" && name == "prefs" && ColumnText(rows.get(), 2) == OurTableSql()) {
            ours = true;
        } else if (stranger.empty()) {
            stranger = std::string(type) + " " + std::string(name);
        }
    }
    // Any other end means the scan broke off, so the counts below would be incomplete.
    if (code != SQLITE_DONE) return FailureOf(code, db);
    empty = objects == 0;
    if (!stranger.empty()) return OpenFailure{true, "not a preferences store: it holds the " + stranger};
    // A file just created has no pages and passes as empty; one with pages but no objects was
    // already a database of some kind.
    if (empty && QueryInteger(db, "PRAGMA page_count").value_or(0) > 0)
        return OpenFailure{true, "not a preferences store: it holds no preferences table"};
    if (!empty && !ours) return OpenFailure{true, "not a preferences store"};
    return {};
}

// An application id of 0 is let through, since stores from before ids have none. Otherwise three
// values must agree: the id on disk, user_version as seen through the log, and the row. If the
// disk says 7 and a foreign log replays a first page with 9, the file is rejected.
std::optional<OpenFailure> CheckIdentity(sqlite3* db, std::int32_t headerId) {
    const auto application = QueryInteger(db, "PRAGMA application_id").value_or(0);
    if (application != 0 && application != kStoreApplicationId)
        return OpenFailure{true, "the file belongs to another program"};
    if (headerId == 0) return {};
    const auto header = QueryInteger(db, "PRAGMA user_version").value_or(0);
    int code = SQLITE_OK;
    const Statement row = Prepare(db, "SELECT value FROM prefs WHERE key = ?1", code);
    if (code != SQLITE_OK) return FailureOf(code, db);
    sqlite3_bind_text(row.get(), 1, kStoreIdKey.data(), static_cast<int>(kStoreIdKey.size()), SQLITE_STATIC);
    // A missing row reads as 0, which cannot match because headerId is nonzero here.
    const long long stored = sqlite3_step(row.get()) == SQLITE_ROW ? sqlite3_column_int64(row.get(), 0) : 0;
    if (header != headerId || stored != headerId)
        return OpenFailure{true, "the log beside it belongs to another database"};
    return {};
}

}  // namespace

std::int32_t ReadHeaderStoreId(const std::filesystem::path& file) {
    std::array<char, kHeaderSize> header{};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than 100 bytes, such as a new empty one, fails this read and gives 0.
    if (!in.read(header.data(), header.size())) return 0;
    if (std::string_view(header.data(), kHeaderMagic.size()) != kHeaderMagic) return 0;
    // Other programs use user_version for their own numbering, so it counts as our id only under
    // our application id.
    if (BigEndianAt(header, kApplicationIdOffset) != kStoreApplicationId) return 0;
    return BigEndianAt(header, kUserVersionOffset);
}

std::int32_t NewStoreId() {
    std::random_device entropy;
    // Starts at 1 because 0 stands for "no id" everywhere else.
    std::uniform_int_distribution<std::int32_t> draw(1, std::numeric_limits<std::int32_t>::max());
    return draw(entropy);
}

std::optional<OpenFailure> CheckStore(sqlite3* db, std::int32_t headerId) {
    if (auto failure = QuickCheck(db)) return failure;
    bool empty = false;
    if (auto failure = CheckSchema(db, empty)) return failure;
    // An empty file has no prefs table for the identity check to query.
    if (empty) return {};
    return CheckIdentity(db, headerId);
}

}  // namespace convoy::platform
