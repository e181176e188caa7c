#include "platform/sqlite/sqlite_preference_store.h"

#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/sqlite/damaged_file.h"
#include "platform/sqlite/prefs_database.h"

namespace convoy::platform {

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) { open(); }

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // A last chance for changes the disk refused during play.
    if (db_ && batchDepth_ == 0 && !unsaved_.empty()) writeTogether(unsaved_);
}

void SqlitePreferenceStore::open() {
    OpenedPrefs opened = PrefsDatabase::open(file_);
    if (opened.failure && opened.failure->damaged) {
        const auto aside = MoveDamagedFileAside(file_, SystemClock{}.utcNow());
        if (!aside) {
            LogError("Preferences file " + file_.string() + " is damaged (" + opened.failure->what +
                     ") and could not be moved aside; preferences last for this run only");
            return;
        }
        LogError("Preferences file " + file_.string() + " is damaged (" + opened.failure->what +
                 "); moved it to " + aside->string() + " and started with empty preferences");
        opened = PrefsDatabase::open(file_);
    }
    if (opened.failure) {
        LogError("Cannot open preferences file " + file_.string() + " (" + opened.failure->what +
                 "); preferences last for this run only");
        return;
    }
    db_ = std::move(opened.db);
    for (auto& [key, value] : opened.values) memory_.set(key, std::move(value));
}

const PrefValue* SqlitePreferenceStore::find(std::string_view key) const { return memory_.find(key); }

void SqlitePreferenceStore::set(std::string_view key, PrefValue value) {
    memory_.set(key, std::move(value));
    written(key);
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    memory_.deleteKey(key);
    written(key);
}

void SqlitePreferenceStore::save() {
    if (!db_) return;
    // Inside a batch a retried key could carry half of the batch to the file early.
    if (batchDepth_ == 0 && !unsaved_.empty()) {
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
}

void SqlitePreferenceStore::beginBatch() { ++batchDepth_; }

void SqlitePreferenceStore::commitBatch() {
    if (batchDepth_ == 0) {
        LogError("Preferences: commitBatch without a matching beginBatch");
        return;
    }
    if (--batchDepth_ > 0) return;
    KeySet keys = std::exchange(batchKeys_, {});
    if (!db_ || keys.empty()) return;
    if (writeTogether(keys)) {
        for (const auto& key : keys) unsaved_.erase(key);
    } else {
        unsaved_.merge(keys);
        reportWriteFailure();
    }
}

// A batch's writes are held until its outermost commit and then land in one transaction.
void SqlitePreferenceStore::written(std::string_view key) {
    if (!db_) return;
    if (batchDepth_ > 0) {
        batchKeys_.emplace(key);
        return;
    }
    if (db_->write(key, find(key))) {
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    } else {
        unsaved_.emplace(key);
        reportWriteFailure();
    }
}

bool SqlitePreferenceStore::writeTogether(const KeySet& keys) {
    if (!db_->begin()) return false;
    for (const auto& key : keys) {
        if (!db_->write(key, find(key))) {
            db_->rollback();
            return false;
        }
    }
    if (db_->commit()) return true;
    db_->rollback();
    return false;
}

void SqlitePreferenceStore::reportWriteFailure() {
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    LogError("Cannot write preferences file " + file_.string() + " (" + db_->lastError() +
             "); changes stay in memory and are written again on the next save");
}

std::unique_ptr<PreferenceStore> OpenProfileStore(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) LogError("Cannot create profile directory " + dir.string() + " (" + error.message() + ")");
    return std::make_unique<SqlitePreferenceStore>(dir / kProfileStoreFileName);
}

}  // namespace convoy::platform
