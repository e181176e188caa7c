#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sqlite/sqlite_handles.h"

namespace convoy::platform {

inline constexpr const char* kCreatePrefsTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT "
    "ROWID";

// Every store file carries one random id twice: in its header (which the main file holds) and as a row
// of its table. A log left beside the file by another database replays other pages over ours, and the
// two no longer agree. The row's key is one no game key can take.
inline constexpr std::string_view kStoreIdKey = "\x01store-id";
// The header's application id says the file is a Convoy store ("Conv").
inline constexpr std::int32_t kStoreApplicationId = 0x436f6e76;

// The id in the header of the main file as it lies on disk, read without SQLite (which would replay a
// log first); 0 when the file has no header or carries no id (a store from before ids).
std::int32_t ReadHeaderStoreId(const std::filesystem::path& file);

// A new random id, never 0.
std::int32_t NewStoreId();

// Whether the opened file is one of our stores, checked by reading only: the quick check, exactly our
// schema (or nothing at all in an empty file), and the id the header of the main file carries. Any
// answer but "ours" is damage.
std::optional<OpenFailure> CheckStore(sqlite3* db, std::int32_t headerId);

}  // namespace convoy::platform
