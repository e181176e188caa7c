/*
 * Checks when WrittenStoreHook calls its callback while passing writes to the store it wraps.
 * HookedStore counts the calls and keeps a view of the inner store, so a test can compare what was
 * reported with what was stored.
 */
#include "platform/written_store_hook.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace convoy::platform {
namespace {

struct HookedStore {
    int written = 0;
    // Does not own the store; it stays valid only as long as the hook, which takes ownership.
    MemoryPreferenceStore* inner = nullptr;
    std::unique_ptr<WrittenStoreHook> store;

    HookedStore() {
        auto memory = std::make_unique<MemoryPreferenceStore>();
        // The raw pointer must be taken before the move below, which leaves memory empty.
        inner = memory.get();
        store = std::make_unique<WrittenStoreHook>(std::move(memory), [this] { ++written; });
    }
};

TEST(WrittenStoreHookTest, EveryWriteOutsideABatchAndEverySaveIsReported) {
    HookedStore hooked;
    hooked.store->setInt("coins", 5);
    hooked.store->deleteKey("gems");
    hooked.store->save();
    EXPECT_EQ(hooked.written, 3);
    EXPECT_EQ(hooked.inner->getInt("coins"), 5);
    EXPECT_EQ(hooked.store->getInt("coins"), 5);
}

TEST(WrittenStoreHookTest, NestedBatchesAreReportedOnceWhenTheOutermostCommits) {
    HookedStore hooked;
    {
        PreferenceBatch outer(*hooked.store);
        hooked.store->setInt("a", 1);
        {
            PreferenceBatch inner(*hooked.store);
            hooked.store->setInt("b", 2);
        }
        EXPECT_EQ(hooked.written, 0);
        // The inner batch has closed, but the outer one is still open, so this write joins the
        // same single report.
        hooked.store->deleteKey("a");
    }
    EXPECT_EQ(hooked.written, 1);
    EXPECT_FALSE(hooked.inner->hasKey("a"));
    EXPECT_EQ(hooked.inner->getInt("b"), 2);
}

TEST(WrittenStoreHookTest, ABatchWithoutWritesAndAStrayCommitReportNothing) {
    HookedStore hooked;
    { PreferenceBatch empty(*hooked.store); }
    // No batch is open here. The write that follows must still be reported at once, which shows
    // that the stray commit did not upset the batch depth.
    hooked.store->commitBatch();
    hooked.store->setInt("a", 1);
    EXPECT_EQ(hooked.written, 1);
}

}  // namespace
}  // namespace convoy::platform
