/*
 * Wraps a preference store and reports finished writes through one callback, holding back the
 * reports of set() and deleteKey() while a batch is open. The wrapped store is called first each
 * time.
 */
#include "platform/written_store_hook.h"

#include <utility>

namespace convoy::platform {

WrittenStoreHook::WrittenStoreHook(std::unique_ptr<PreferenceStore> store, std::function<void()> written)
    : store_(std::move(store)), written_(std::move(written)) {}

void WrittenStoreHook::set(std::string_view key, PrefValue value) {
    store_->set(key, std::move(value));
    wrote();
}

void WrittenStoreHook::deleteKey(std::string_view key) {
    store_->deleteKey(key);
    wrote();
}

void WrittenStoreHook::save() {
    store_->save();
    written_();
}

void WrittenStoreHook::beginBatch() {
    store_->beginBatch();
    ++batchDepth_;
}

void WrittenStoreHook::commitBatch() {
    store_->commitBatch();
    if (batchDepth_ == 0) return;
    // With two nested batches the depth goes 2, 1, 0, and only the last commit reports, once, if
    // something was written.
    if (--batchDepth_ == 0 && std::exchange(batchWrote_, false)) written_();
}

void WrittenStoreHook::wrote() {
    if (batchDepth_ > 0) {
        batchWrote_ = true;
        return;
    }
    written_();
}

}  // namespace convoy::platform
