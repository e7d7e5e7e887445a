#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/DataAsset.h"

class Sprite;

/// How one of the back end's items is shown: its name, description and icon.
class ItemInfo final : public DataAsset {
public:
    static void Describe(Schema<ItemInfo>& schema);

    /// The item's id in the catalogue.
    const std::string& Id() const { return _id; }
    const std::string& NameKey() const { return _nameKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    const Asset<Sprite>& ItemSprite() const { return _itemSprite; }

    /// In the current language.
    std::string Name() const;
    std::string Description() const;

private:
    std::string _id;
    std::string _nameKey;
    std::string _descriptionKey;
    Asset<Sprite> _itemSprite;
};

// An item looks the same on the shelf as in the player's bag, so one asset can be listed in both repos.
using InventoryItemInfo = ItemInfo;
using StoreItemInfo = ItemInfo;

/// The first of the list with that id; empty when there is none.
Ref<ItemInfo> FindItemInfo(const std::vector<Ref<ItemInfo>>& infos, std::string_view id);
