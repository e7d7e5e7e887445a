#pragma once

#include "game/data/store/ItemInfo.h"
#include "game/foundation/Singleton.h"

/// The names, descriptions and icons of the catalogue's items.
class StoreItemInfoRepo final : public Singleton<StoreItemInfoRepo> {
public:
    static void Describe(Schema<StoreItemInfoRepo>& schema);

    /// Empty for an item that has none.
    Ref<StoreItemInfo> GetStoreItemInfo(std::string_view id) const { return FindItemInfo(_storeItems, id); }

private:
    std::vector<Ref<StoreItemInfo>> _storeItems;
};
