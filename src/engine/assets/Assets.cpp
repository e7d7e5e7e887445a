/*
 * Keeps what has been loaded in a cache by type and then name, so two types may use the same name,
 * and drops unheld entries on request.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Statics.h"

#include <map>
#include <string>

namespace {

using AssetsByName = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

UntilQuit<std::map<std::type_index, AssetsByName>> cache;

} // namespace

std::shared_ptr<const void> Assets::FindOrLoad(std::type_index type, std::string_view name, Loader load) {
    AssetsByName& loaded = (*cache)[type];
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    // A load that throws stores nothing, so the next request tries again.
    return loaded.emplace(name, load(name)).first->second;
}

void Assets::FreeUnused() {
    // Freeing an asset lets go of those that it held.
    for (std::size_t freed = 1; freed > 0;) {
        freed = 0;
        for (auto& [type, loaded] : *cache) {
            // A count of 1 is the cache's own hold.
            freed += std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() <= 1; });
        }
    }
}
