#include "game/data/store/StoreItemRepo.h"

#include "engine/scene/Schema.h"
#include "game/data/config/records/Lookup.h"

REGISTER_COMPONENT(StoreItemRepo);

StoreItem* StoreItemRepo::GetStoreItem(std::string_view id) {
    return GameConfig::FindBy(_storeItems, &StoreItem::Id, id);
}

const std::vector<std::string>* StoreItemRepo::GetStoreItems(std::string_view storeId) const {
    const auto store = _stores.find(storeId);
    return store == _stores.end() ? nullptr : &store->second;
}

std::vector<std::string> StoreItemRepo::GetStoreItemNamesOfClass(std::string_view itemClass) const {
    std::vector<std::string> ids;
    for (const StoreItem& item : _storeItems) {
        if (item.Class == itemClass) {
            ids.push_back(item.Id);
        }
    }
    return ids;
}

void StoreItemRepo::SetStoreItemsFromList(const std::string& storeId, std::vector<std::string> itemIds) {
    _stores[storeId] = std::move(itemIds);
}
