#include "platform/web/browser_storage.h"

#include <emscripten.h>

namespace convoy::platform::web {
namespace {

EM_JS(void, MountIndexedFolder, (const char* path), {
    const folder = UTF8ToString(path);
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    Module.convoySaves = {folder : folder, ready : false, syncing : false, again : false, synced : 0};
    FS.syncfs(
        true, function(error) {
            if (error) console.warn("convoy: the saved game could not be read from the browser", error);
            Module.convoySaves.ready = true;
        });
});

EM_JS(int, IndexedFolderReady, (), { return Module.convoySaves && Module.convoySaves.ready ? 1 : 0; });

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

void MountSavedFolder(const std::string& path) { MountIndexedFolder(path.c_str()); }

bool SavedFolderReady() { return IndexedFolderReady() != 0; }

void SyncSavedFolder() { SyncIndexedFolder(); }

void StoreSavedFolderNow() { StoreIndexedFolderNow(); }

}  // namespace convoy::platform::web
