#pragma once

#include "game/data/store/StoreItem.h"
#include "game/foundation/Singleton.h"

/// The catalogue and the stores, as the back end gave them at start-up; empty before that. Items and their prices
/// keep their addresses until the catalogue is replaced.
class StoreItemRepo final : public Singleton<StoreItemRepo> {
public:
    /// Null when there is none.
    StoreItem* GetStoreItem(std::string_view id);
    /// The ids of what a store sells, in its order; null for an unknown store.
    const std::vector<std::string>* GetStoreItems(std::string_view storeId) const;
    std::vector<std::string> GetStoreItemNamesOfClass(std::string_view itemClass) const;

    void SetStoreItemsFromList(std::vector<StoreItem> items) { _storeItems = std::move(items); }
    void SetStoreItemsFromList(const std::string& storeId, std::vector<std::string> itemIds);

private:
    std::vector<StoreItem> _storeItems;
    std::map<std::string, std::vector<std::string>, std::less<>> _stores;
};
