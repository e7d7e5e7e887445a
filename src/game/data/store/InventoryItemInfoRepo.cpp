/*
 * Fills the inventory's item list from scene data and serves it by position.
 */
#include "game/data/store/InventoryItemInfoRepo.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(InventoryItemInfoRepo);

void InventoryItemInfoRepo::Describe(Schema<InventoryItemInfoRepo>& schema) {
    schema.Field("inventoryItems", &InventoryItemInfoRepo::_inventoryItems);
}

// With three items, 0 to 2 are answered, while -1 and 3 give an empty `Ref`.
Ref<InventoryItemInfo> InventoryItemInfoRepo::GetInventoryItemInfoAtIndex(int index) const {
    return index >= 0 && index < GetNumInventoryItems() ? _inventoryItems[index] : nullptr;
}
