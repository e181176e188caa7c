#pragma once

#include <string>

namespace convoy::platform::web {

// A folder of the page's file system kept in the browser's IndexedDB, so files written there survive a
// reload or a closed tab. Every tab of the site shares that copy, so the folder is first locked for this
// tab (Web Locks, dropped by the browser when the tab goes however it goes): two tabs each writing their
// own game there would undo each other's progress. A browser without Web Locks gets the folder unlocked.
// Locking and loading the saved copy take a moment: nothing may open files in the folder before
// SavedFolderStatus() says Ready, and nothing ever when it says InUse.
void MountSavedFolder(const std::string& path);

enum class SavedFolder {
    Loading,  // waiting for the lock, or reading the saved copy
    Ready,    // this tab holds the folder and its saved files are in place
    InUse     // another tab of the site holds it: this one keeps away from it
};
SavedFolder SavedFolderStatus();

// Copies the folder's current files into IndexedDB. Returns at once; the copy finishes in the background.
// A call while one is running runs one more copy after it, so the last write is always kept.
void SyncSavedFolder();

// For a tab that is being hidden and may be closing: starts storing the folder's files before returning, as
// far as the page can. The sync that SyncSavedFolder started may not finish once the tab is gone.
void StoreSavedFolderNow();

}  // namespace convoy::platform::web
