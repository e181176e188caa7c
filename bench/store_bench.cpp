/*
 * Times three calls of the preference store with Google Benchmark: an integer write, a text write
 * and an integer read. Each benchmark builds its own ScratchStore before the timed loop, so
 * creating and removing the database is not measured.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sqlite/sqlite_preference_store.h"

namespace {

using convoy::platform::SqlitePreferenceStore;

// A store on a real file in a directory of its own, removed afterwards.
class ScratchStore {
  public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "convoy-bench-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in pattern's own buffer, so pattern holds
        // the finished path afterwards.
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
        store_.emplace(dir_ / "prefs.sqlite");
    }
    ~ScratchStore() {
        // The store is destroyed before its directory is removed, not after it as member order
        // alone would have it.
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    SqlitePreferenceStore& store() { return *store_; }

  private:
    std::filesystem::path dir_;
    std::optional<SqlitePreferenceStore> store_;
};

void BM_StoreSetInt(benchmark::State& state) {
    ScratchStore scratch;
    int value = 0;
    for (auto _ : state) scratch.store().setInt("PlayerCoinsUnit", ++value);
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreSetText(benchmark::State& state) {
    ScratchStore scratch;
    int value = 0;
    for (auto _ : state) scratch.store().setString("PlayerCoins", std::to_string(++value) + ".25");
}
BENCHMARK(BM_StoreSetText);

void BM_StoreGetInt(benchmark::State& state) {
    ScratchStore scratch;
    // Filled before timing starts: the lookup runs among 500 keys and finds 250, not the default
    // -1.
    for (int i = 0; i < 500; ++i) scratch.store().setInt("ItemStatic-" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(scratch.store().getInt("ItemStatic-250", -1));
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
