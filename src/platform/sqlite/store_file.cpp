/*
 * Opens a store file and, when it proves damaged, works through a list of replacements.
 * OpenStoreFile goes through OpenChecked, which tries a scratch copy first if companion files lie
 * beside the database. After damage the file is moved aside, then copies of the set-aside file and
 * of the backup are tried in turn, and an empty store comes last. A failure that is not damage
 * goes straight back to the caller with no recovery tried.
 */
#include "platform/sqlite/store_file.h"

#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite/damaged_file.h"

namespace convoy::platform {
namespace {

// What SQLite may keep beside a database: the write-ahead log, its shared-memory index and the
// rollback journal.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// A path that cannot be queried counts as absent, and nothing is thrown.
bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

bool HasCompanions(const std::filesystem::path& file) {
    for (const char* part : kCompanions) {
        if (Exists(WithSuffix(file, part))) return true;
    }
    return false;
}

// An empty log holds no changes, so only one with content counts.
bool HasLog(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(WithSuffix(file, "-wal"), error);
    return !error && size > 0;
}

// Errors are dropped on purpose: a part that does not exist is the normal case.
void RemoveWithCompanions(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    for (const char* part : kCompanions) std::filesystem::remove(WithSuffix(file, part), error);
}

// Checks a copy of the file with its companions. Damage only: a copy that cannot be made (a full disk)
// leaves the verdict to the real open.
std::optional<OpenFailure> CheckCopyOf(const std::filesystem::path& file) {
    const std::filesystem::path scratch = WithSuffix(file, ".checking");
    // Clears what an interrupted check may have left; copy_file without an overwrite option fails
    // on an existing target.
    RemoveWithCompanions(scratch);
    std::error_code error;
    std::filesystem::copy_file(file, scratch, error);
    for (const char* part : kCompanions) {
        // The first failed copy leaves error set, which skips the remaining parts and the check
        // below, as an incomplete copy could look damaged when the file is not.
        if (!error && Exists(WithSuffix(file, part)))
            std::filesystem::copy_file(WithSuffix(file, part), WithSuffix(scratch, part), error);
    }
    std::optional<OpenFailure> failure;
    if (!error) failure = PrefsDatabase::check(scratch);
    RemoveWithCompanions(scratch);
    if (failure && failure->damaged) return failure;
    return {};
}

OpenedPrefs OpenChecked(const std::filesystem::path& file) {
    if (Exists(file) && HasCompanions(file)) {
        if (auto failure = CheckCopyOf(file)) return {nullptr, {}, std::move(failure)};
    }
    return PrefsDatabase::open(file);
}

// A copy of source in place of file, opened; nothing is left behind when the copy is no good.
std::optional<OpenedPrefs> OpenCopyOf(const std::filesystem::path& source,
                                      const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::copy_file(source, file, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return {};
    OpenedPrefs opened = OpenChecked(file);
    if (!opened.failure) return opened;
    // Closes any handle before the files under it are removed.
    opened.db.reset();
    RemoveWithCompanions(file);
    return {};
}

}  // namespace

std::filesystem::path BackupPathOf(const std::filesystem::path& file) { return WithSuffix(file, ".bak"); }

OpenedPrefs OpenStoreFile(const std::filesystem::path& file, UtcTime now) {
    OpenedPrefs opened = OpenChecked(file);
    if (!opened.failure || !opened.failure->damaged) return opened;

    const std::string damaged =
        "Preferences file " + file.string() + " is damaged (" + opened.failure->what + ")";
    // Has to be asked before the move, which takes the log away with the file.
    const bool hadLog = HasLog(file);
    const auto aside = MoveDamagedFileAside(file, now);
    if (!aside) {
        LogError(damaged + " and could not be moved aside; preferences last for this run only");
        // Still carries the damaged failure, which tells the store not to keep trying to open this
        // file.
        return opened;
    }
    const std::string movedTo = damaged + "; moved it to " + aside->string();
    std::vector<std::pair<std::filesystem::path, std::string>> sources;
    // OpenCopyOf copies the main file alone, so the log stays with the set-aside file. Without a
    // log such a copy would only repeat the damage, so the source is not listed.
    if (hadLog) sources.emplace_back(*aside, movedTo + " and started from the same file without its log");
    sources.emplace_back(BackupPathOf(file),
                         movedTo + " and started from the backup " + BackupPathOf(file).string());
    // Order is preference: the first source that exists and opens wins, and only its message is
    // logged.
    for (const auto& [source, said] : sources) {
        if (!Exists(source)) continue;
        if (auto copy = OpenCopyOf(source, file)) {
            LogError(said);
            // The move is needed because a dereferenced optional is not moved from implicitly on
            // return.
            return std::move(*copy);
        }
    }
    LogError(movedTo + " and started with empty preferences");
    return PrefsDatabase::open(file);
}

}  // namespace convoy::platform
