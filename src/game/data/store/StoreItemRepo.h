#pragma once

#include "game/data/store/StoreItem.h"
#include "game/foundation/Singleton.h"

#include <memory>

/// The catalogue and the stores, as the back end gave them at start-up; empty before that. An item keeps its address
/// as long as the repo lives: a new catalogue updates the item of the same id in place, and an item it no longer
/// lists stays readable, though it is no longer found. A price keeps its address until the catalogue is replaced.
class StoreItemRepo final : public Singleton<StoreItemRepo> {
public:
    /// Null when there is none.
    StoreItem* GetStoreItem(std::string_view id);
    /// The ids of what a store sells, in its order; null for an unknown store.
    const std::vector<std::string>* GetStoreItems(std::string_view storeId) const;
    std::vector<std::string> GetStoreItemNamesOfClass(std::string_view itemClass) const;

    void SetStoreItemsFromList(std::vector<StoreItem> items);
    void SetStoreItemsFromList(const std::string& storeId, std::vector<std::string> itemIds);

private:
    std::vector<std::unique_ptr<StoreItem>> _storeItems;
    /// What an earlier catalogue listed and the current one does not: a menu may still hold it.
    std::vector<std::unique_ptr<StoreItem>> _droppedItems;
    std::map<std::string, std::vector<std::string>, std::less<>> _stores;
};
