#pragma once

#include "game/data/store/ItemInfo.h"
#include "game/foundation/Singleton.h"

/// Every item that a player can hold, in the order of the inventory.
class InventoryItemInfoRepo final : public Singleton<InventoryItemInfoRepo> {
public:
    static void Describe(Schema<InventoryItemInfoRepo>& schema);

    /// Both are empty when there is no such item.
    Ref<InventoryItemInfo> GetInventoryItemInfo(std::string_view id) const { return FindItemInfo(_inventoryItems, id); }
    Ref<InventoryItemInfo> GetInventoryItemInfoAtIndex(int index) const;
    int GetNumInventoryItems() const { return static_cast<int>(_inventoryItems.size()); }

private:
    std::vector<Ref<InventoryItemInfo>> _inventoryItems;
};
