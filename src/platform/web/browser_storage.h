#pragma once

#include <string>

namespace convoy::platform::web {

// A folder of the page's file system kept in the browser's IndexedDB, so files written there survive a
// reload or a closed tab. Loading the saved copy takes a moment: nothing may open files in the folder
// before SavedFolderReady() says so.
void MountSavedFolder(const std::string& path);
bool SavedFolderReady();

// Copies the folder's current files into IndexedDB. Returns at once; the copy finishes in the background.
// A call while one is running runs one more copy after it, so the last write is always kept.
void SyncSavedFolder();

// For a tab that is being hidden and may be closing: starts storing the folder's files before returning, as
// far as the page can. The sync that SyncSavedFolder started may not finish once the tab is gone.
void StoreSavedFolderNow();

}  // namespace convoy::platform::web
