/*
 * Keeps the catalogue's items and, apart from them, each store's list of item ids. A caller takes
 * ids from a store or a class and resolves each with `GetStoreItem`, which can answer null because
 * nothing here checks a store's ids against the catalogue.
 */
#include "game/data/store/StoreItemRepo.h"

#include "engine/scene/Schema.h"

#include <algorithm>

REGISTER_COMPONENT(StoreItemRepo);

// Reads each entry unchecked, which holds because `_storeItems` never keeps an emptied pointer.
StoreItem* StoreItemRepo::GetStoreItem(std::string_view id) {
    const auto found = std::ranges::find_if(_storeItems, [id](const auto& item) { return item->Id == id; });
    return found == _storeItems.end() ? nullptr : found->get();
}

const std::vector<std::string>* StoreItemRepo::GetStoreItems(std::string_view storeId) const {
    const auto store = _stores.find(storeId);
    return store == _stores.end() ? nullptr : &store->second;
}

std::vector<std::string> StoreItemRepo::GetStoreItemNamesOfClass(std::string_view itemClass) const {
    std::vector<std::string> ids;
    for (const auto& item : _storeItems) {
        if (item->Class == itemClass) {
            ids.push_back(item->Id);
        }
    }
    return ids;
}

void StoreItemRepo::SetStoreItemsFromList(const std::string& storeId, std::vector<std::string> itemIds) {
    _stores[storeId] = std::move(itemIds);
}

// If the old catalogue has A and B and the new one B and C, B is overwritten in its old object, C
// gets a new one, and A moves to `_droppedItems`. The result follows the new list's order.
void StoreItemRepo::SetStoreItemsFromList(std::vector<StoreItem> items) {
    std::vector<std::unique_ptr<StoreItem>> previous = std::move(_storeItems);
    _storeItems.clear();
    _storeItems.reserve(items.size());
    for (StoreItem& item : items) {
        // Entries already taken over are null in `previous`, hence the test of `old` before its id
        // is read.
        const auto kept =
            std::ranges::find_if(previous, [&item](const auto& old) { return old && old->Id == item.Id; });
        if (kept == previous.end()) {
            _storeItems.push_back(std::make_unique<StoreItem>(std::move(item)));
            continue;
        }
        **kept = std::move(item);
        _storeItems.push_back(std::move(*kept));
    }
    for (std::unique_ptr<StoreItem>& old : previous) {
        if (old) {
            _droppedItems.push_back(std::move(old));
        }
    }
}
