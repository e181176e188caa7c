/*
 * Holds plain pointers to caches owned elsewhere; remove matches by address and ignores a cache
 * not listed.
 */
#include "platform/asset_caches.h"

#include <algorithm>

namespace convoy::platform {

void AssetCaches::remove(const AssetCache& cache) { std::erase(caches_, &cache); }

std::size_t AssetCaches::releaseUnused() {
    std::size_t released = 0;
    for (AssetCache* cache : caches_) released += cache->releaseUnused();
    return released;
}

}  // namespace convoy::platform
