#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/preference_store.h"

namespace convoy::platform {

// Hands every call on to the store it wraps and calls `written` once a write is complete: after a write
// outside any batch, after the outermost batch commits, and after save(). A platform whose files need a
// step of their own to last (a browser copying its files into IndexedDB) hangs that step here.
class WrittenStoreHook final : public PreferenceStore {
  public:
    WrittenStoreHook(std::unique_ptr<PreferenceStore> store, std::function<void()> written);

    const PrefValue* find(std::string_view key) const override { return store_->find(key); }
    void set(std::string_view key, PrefValue value) override;
    void deleteKey(std::string_view key) override;
    void save() override;
    void beginBatch() override;
    void commitBatch() override;

  private:
    void wrote();

    std::unique_ptr<PreferenceStore> store_;
    std::function<void()> written_;
    int batchDepth_ = 0;
    bool batchWrote_ = false;
};

}  // namespace convoy::platform
