/*
 * Answers reads from memory and mirrors changes into a SQLite file. A set or delete changes
 * memory_ first and then passes the key to written(), which sends the key's current state to the
 * database; batches and retries therefore remember keys only, never values. Keys whose write
 * failed gather in unsaved_ until a later save() lands them in one transaction. While db_ is null
 * the store lives from memory, and save() and upkeep() try to open the file again as long as
 * retryOpen_ is set.
 */
#include "platform/sqlite/sqlite_preference_store.h"

#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/sqlite/prefs_database.h"
#include "platform/sqlite/store_file.h"

namespace convoy::platform {

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) { open(); }

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (!db_) return;
    // A last chance for changes the disk refused during play, then the copy a clean end leaves.
    if (batchDepth_ == 0 && !unsaved_.empty()) writeTogether(unsaved_);
    backup();
}

void SqlitePreferenceStore::open() {
    OpenedPrefs opened = OpenStoreFile(file_, SystemClock{}.utcNow());
    if (opened.db) {
        db_ = std::move(opened.db);
        for (auto& [key, value] : opened.values) memory_.set(key, std::move(value));
        return;
    }
    // Damage that could not be moved aside is already reported; trying again would only repeat it.
    if (opened.failure && opened.failure->damaged) return;
    readWhatCanBeRead(opened.failure ? opened.failure->what : "unknown failure");
}

// Fills memory from whatever PrefsDatabase::read returns and sets retryOpen_, without which
// reopen() gives up at once.
void SqlitePreferenceStore::readWhatCanBeRead(const std::string& why) {
    retryOpen_ = true;
    OpenedPrefs readable = PrefsDatabase::read(file_);
    for (auto& [key, value] : readable.values) memory_.set(key, std::move(value));
    const std::string loaded = readable.failure || readable.values.empty()
                                   ? "The game plays on, but"
                                   : "The saved progress is loaded, but";
    LogError("The game cannot save: preferences file " + file_.string() + " cannot be written (" + why +
             "). " + loaded + " progress will not be kept until it can be written; every save tries again");
}

// Once the file opens, it takes everything: the values the game holds are the player's latest.
bool SqlitePreferenceStore::reopen() {
    if (!retryOpen_) return false;
    // Stamped before the attempt, so a failed open also makes upkeep() wait a full ReopenInterval.
    // save() does not look at this time.
    lastOpenAttempt_ = std::chrono::steady_clock::now();
    OpenedPrefs opened = OpenStoreFile(file_, SystemClock{}.utcNow());
    if (!opened.db) return false;
    db_ = std::move(opened.db);
    for (auto& [key, value] : opened.values) {
        // Memory wins over the file. A key missing from memory but listed in unsaved_ was deleted
        // while the file was closed: if the file still holds it, loading it here would bring it
        // back.
        if (!memory_.find(key) && !unsaved_.contains(key)) memory_.set(key, std::move(value));
    }
    // Only marks the keys; nothing is written here, so a caller has to follow up with a save.
    // Deleted keys already in unsaved_ stay there beside these.
    for (const auto& [key, value] : memory_.values()) unsaved_.insert(key);
    retryOpen_ = false;
    LogWarning("Preferences file " + file_.string() + " can be written again; the game saves everything");
    return true;
}

const PrefValue* SqlitePreferenceStore::find(std::string_view key) const { return memory_.find(key); }

void SqlitePreferenceStore::set(std::string_view key, PrefValue value) {
    // Memory must change before written(), which looks the value up again by key.
    memory_.set(key, std::move(value));
    written(key);
    upkeep();
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    memory_.deleteKey(key);
    written(key);
    upkeep();
}

void SqlitePreferenceStore::save() {
    // After a successful reopen() the call goes on, so the keys just marked are written in this
    // same save.
    if (!db_ && !reopen()) return;
    // Inside a batch a retried key could carry half of the batch to the file early.
    if (batchDepth_ == 0 && !unsaved_.empty()) {
        // A failure leaves unsaved_ whole for the next save and skips both the checkpoint and the
        // backup.
        if (!writeTogether(unsaved_)) {
            reportWriteFailure();
            return;
        }
        unsaved_.clear();
        if (writeFailureReported_) {
            LogWarning("Preferences file " + file_.string() + " takes writes again; every change is saved");
            writeFailureReported_ = false;
        }
    }
    if (!db_->checkpoint()) reportWriteFailure();
    if (std::chrono::steady_clock::now() - lastBackup_ >= BackupInterval) backup();
}

// Runs after each set and delete. With no open file it may try to reopen, otherwise it may back
// up; the interval checks keep a busy stretch of writes from doing either each time.
void SqlitePreferenceStore::upkeep() {
    const auto now = std::chrono::steady_clock::now();
    if (!db_) {
        if (batchDepth_ == 0 && now - lastOpenAttempt_ >= ReopenInterval && reopen()) save();
    } else if (now - lastBackup_ >= BackupInterval) {
        backup();
    }
}

bool SqlitePreferenceStore::backup() {
    if (!db_) return false;
    // Set before the copy, so a failing backup is not tried again on the very next write.
    lastBackup_ = std::chrono::steady_clock::now();
    if (db_->backupTo(BackupPathOf(file_))) {
        backupFailureReported_ = false;
        return true;
    }
    // One warning per run of failures; a copy that succeeds arms it again.
    if (!backupFailureReported_) {
        backupFailureReported_ = true;
        LogWarning("Cannot copy preferences file " + file_.string() + " to its backup (" + db_->lastError() +
                   "); the previous backup stays");
    }
    return false;
}

void SqlitePreferenceStore::beginBatch() { ++batchDepth_; }

void SqlitePreferenceStore::commitBatch() {
    if (batchDepth_ == 0) {
        LogError("Preferences: commitBatch without a matching beginBatch");
        return;
    }
    // Inner commits only lower the depth: after two begins, the first commit goes from 2 to 1 and
    // returns, the second reaches 0 and writes.
    if (--batchDepth_ > 0) return;
    KeySet keys = std::exchange(batchKeys_, {});
    if (keys.empty()) return;
    if (db_ && writeTogether(keys)) {
        // The latest values are now in the file, so earlier failures of these keys no longer need
        // a retry.
        for (const auto& key : keys) unsaved_.erase(key);
        return;
    }
    // The transaction lands whole or not at all, so after a failure each key of the batch counts
    // as unsaved.
    unsaved_.merge(keys);
    if (db_) reportWriteFailure();
}

// A batch's writes are held until its outermost commit and then land in one transaction.
void SqlitePreferenceStore::written(std::string_view key) {
    if (batchDepth_ > 0) {
        batchKeys_.emplace(key);
        return;
    }
    // For a deleted key find() returns null, and that null is what write() receives.
    if (db_ && db_->write(key, find(key))) {
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        return;
    }
    unsaved_.emplace(key);
    if (db_) reportWriteFailure();
}

// Needs an open db_ and leaves unsaved_ to the caller. Values are looked up now, so a key set
// three times in a batch is written once, with its last value.
bool SqlitePreferenceStore::writeTogether(const KeySet& keys) {
    if (!db_->begin()) return false;
    for (const auto& key : keys) {
        if (!db_->write(key, find(key))) {
            db_->rollback();
            return false;
        }
    }
    if (db_->commit()) return true;
    // SQLite can keep a transaction open after a failed commit; without the rollback the next
    // begin would then fail.
    db_->rollback();
    return false;
}

// Needs an open db_, since the message takes its lastError(). Logs once until save() lands the
// unsaved keys and clears the flag.
void SqlitePreferenceStore::reportWriteFailure() {
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    LogError("Cannot write preferences file " + file_.string() + " (" + db_->lastError() +
             "); changes stay in memory and are written again on the next save");
}

std::unique_ptr<PreferenceStore> OpenProfileStore(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // Not fatal: the store is built anyway and deals with a file it cannot open by itself.
    if (error) LogError("Cannot create profile directory " + dir.string() + " (" + error.message() + ")");
    return std::make_unique<SqlitePreferenceStore>(dir / kProfileStoreFileName);
}

}  // namespace convoy::platform
