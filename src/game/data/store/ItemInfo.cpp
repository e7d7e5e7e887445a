/*
 * Ties an item's id, text keys and icon to its asset, and holds the search by id that the item
 * repos share.
 */
#include "game/data/store/ItemInfo.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "game/foundation/localization/Localize.h"

REGISTER_DATA_ASSET(ItemInfo);

void ItemInfo::Describe(Schema<ItemInfo>& schema) {
    schema.Required("id", &ItemInfo::_id);
    schema.Required("nameKey", &ItemInfo::_nameKey);
    schema.Required("descriptionKey", &ItemInfo::_descriptionKey);
    schema.Required("itemSprite", &ItemInfo::_itemSprite);
}

// Localizes at each call and keeps no copy in the item.
std::string ItemInfo::Name() const {
    return Utils::Localize(_nameKey);
}

std::string ItemInfo::Description() const {
    return Utils::Localize(_descriptionKey);
}

// An empty `Ref` in the list is passed over before its id is read.
Ref<ItemInfo> FindItemInfo(const std::vector<Ref<ItemInfo>>& infos, std::string_view id) {
    const auto found = std::ranges::find_if(infos, [id](const auto& info) { return info && info->Id() == id; });
    return found == infos.end() ? nullptr : *found;
}
