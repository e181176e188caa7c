#pragma once

#include <filesystem>

#include "platform/clock.h"
#include "platform/sqlite/prefs_database.h"

namespace convoy::platform {

// Where the last good copy of a store file is kept: "<file>.bak".
std::filesystem::path BackupPathOf(const std::filesystem::path& file);

// Opens the store file for writing. A file that is damaged or not ours, or has another database's log
// beside it, is moved aside with all its parts exactly as found (it is checked on a copy whenever a log
// lies beside it, since reading replays the log), and the store starts again from the best copy left:
// the main file without the foreign log, else the backup, else nothing. Each step is logged. A file that
// cannot be reached is left alone and reported as a failure that is not damage.
OpenedPrefs OpenStoreFile(const std::filesystem::path& file, UtcTime now);

}  // namespace convoy::platform
