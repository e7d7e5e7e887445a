/*
 * Switches on one object of a list by level and all others off.
 */
#include "game/restaurant/dishes/ItemLevelDisplay.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ItemLevelDisplay);

void ItemLevelDisplay::Describe(Schema<ItemLevelDisplay>& schema) {
    schema.Required("itemLevels", &ItemLevelDisplay::_itemLevels);
}

void ItemLevelDisplay::SetLevel(int level) {
    const int count = static_cast<int>(_itemLevels.size());
    for (int index = 0; index < count; ++index) {
        // With three looks, level 5 becomes index 2, while -1 matches no index.
        _itemLevels[index]->SetActive(index == std::min(level, count - 1));
    }
}
