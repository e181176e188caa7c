#pragma once

#include <cstddef>
#include <vector>

namespace convoy::platform {

// Something that keeps loaded assets (textures, sounds) for reuse and can let go of what nothing uses.
class AssetCache {
  public:
    virtual ~AssetCache() = default;
    // Returns how many assets it let go.
    virtual std::size_t releaseUnused() = 0;

  protected:
    AssetCache() = default;
    AssetCache(const AssetCache&) = default;
    AssetCache& operator=(const AssetCache&) = default;
};

// The caches of one running application; the periodic clean-up empties them of unused assets together.
class AssetCaches {
  public:
    // The cache must stay alive until it is removed.
    void add(AssetCache& cache) { caches_.push_back(&cache); }
    void remove(const AssetCache& cache);
    std::size_t releaseUnused();
    std::size_t count() const { return caches_.size(); }

  private:
    std::vector<AssetCache*> caches_;
};

}  // namespace convoy::platform
