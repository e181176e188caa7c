#include "platform/web/browser_storage.h"

#include <emscripten.h>

namespace convoy::platform::web {
namespace {

// How long a tab waits for another to let go of the saved game before it tells the player it is in use.
constexpr int kLockWaitMs = 2000;

// The lock is asked for with a short wait rather than taken only if free, so that a moment's overlap with
// the page going away in this same tab (a reload) cannot turn the tab away. It is held until the page goes
// (its promise never settles); the folder is read from IndexedDB only once it is held.
EM_JS(void, MountIndexedFolder, (const char* path, int lockWaitMs), {
    const folder = UTF8ToString(path);
    const saves = {
        folder : folder,
        opened : false,
        ready : false,
        inUse : false,
        syncing : false,
        again : false,
        synced : 0
    };
    Module.convoySaves = saves;
    const open = function() {
        saves.opened = true;
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(
            true, function(error) {
                if (error) console.warn("convoy: the saved game could not be read from the browser", error);
                saves.ready = true;
            });
    };
    if (!navigator.locks) {
        console.warn("convoy: this browser cannot lock the saved game; another tab could overwrite it");
        open();
        return;
    }
    const giveUp = new AbortController();
    const waiting = setTimeout(
        function() { giveUp.abort(); }, lockWaitMs);
    navigator.locks
        .request(
            "convoy-saves:" + folder, {signal : giveUp.signal},
            function() {
                clearTimeout(waiting);
                open();
                return new Promise(function(){});
            })
        .catch(function(error) {
            if (error.name == "AbortError") {
                saves.inUse = true;
            } else if (saves.opened) {
                console.warn("convoy: the saved game could not be opened", error);
            } else {
                // No lock to be had at all (as for a page without an origin of its own): nothing to guard.
                console.warn("convoy: the saved game could not be locked; opening it unlocked", error);
                open();
            }
        });
});

// 0 loading, 1 ready, 2 held by another tab.
EM_JS(int, IndexedFolderStatus, (), {
    const saves = Module.convoySaves;
    if (!saves) return 0;
    return saves.inUse ? 2 : saves.ready ? 1 : 0;
});

EM_JS(void, SyncIndexedFolder, (), {
    const saves = Module.convoySaves;
    if (!saves || !saves.ready) return;
    if (saves.syncing) {
        saves.again = true;
        return;
    }
    saves.syncing = true;
    const done = function(error) {
        if (error) console.warn("convoy: the game could not be saved in the browser", error);
        if (saves.again) {
            saves.again = false;
            FS.syncfs(false, done);
            return;
        }
        saves.syncing = false;
        saves.synced += 1;
    };
    FS.syncfs(false, done);
});

// Puts every file of the folder into IndexedDB in one transaction opened right now, with no read of what
// is stored first (a full sync starts with one, and a closing tab does not wait for it).
EM_JS(void, StoreIndexedFolderNow, (), {
    const saves = Module.convoySaves;
    const db = saves && saves.ready ? IDBFS.dbs[saves.folder] : null;
    if (!db) return;
    const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    const put = function(path) {
        IDBFS.loadLocalEntry(
            path, function(error, entry) {
                if (error) return;
                IDBFS.storeRemoteEntry(store, path, entry, function(){});
                if (!entry.contents) {
                    for (const name of FS.readdir(path)) {
                        if (name != "." && name != "..") put(PATH.join2(path, name));
                    }
                }
            });
    };
    put(saves.folder);
    if (transaction.commit) transaction.commit();
});

}  // namespace

void MountSavedFolder(const std::string& path) { MountIndexedFolder(path.c_str(), kLockWaitMs); }

SavedFolder SavedFolderStatus() {
    switch (IndexedFolderStatus()) {
        case 1:
            return SavedFolder::Ready;
        case 2:
            return SavedFolder::InUse;
        default:
            return SavedFolder::Loading;
    }
}

void SyncSavedFolder() { SyncIndexedFolder(); }

void StoreSavedFolderNow() { StoreIndexedFolderNow(); }

}  // namespace convoy::platform::web
