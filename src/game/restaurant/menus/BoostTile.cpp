/*
 * Fills in the shared parts of a boost tile from the player's save and the store catalogue.
 * Refresh looks up the item and settles the lock; SetSelected and ShowStock then draw from the
 * inventory item that it kept, so it has to run before them. Until then the quantity reads as
 * zero.
 */
#include "game/restaurant/menus/BoostTile.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/localization/Localize.h"
#include "game/store/StoreMenu.h"

using PlayerData::Profile;

void BoostTile::Describe(Schema<BoostTile>& schema) {
    schema.Required("itemId", &BoostTile::_itemId);
    schema.Required("lockedRoot", &BoostTile::_lockedRoot);
    schema.Required("unlockedRoot", &BoostTile::_unlockedRoot);
    schema.Required("quantityHolderRoot", &BoostTile::_quantityHolderRoot);
    schema.Required("usedItemRoot", &BoostTile::_usedItemRoot);
    schema.Required("getMoreItemRoot", &BoostTile::_getMoreItemRoot);
    schema.Required("itemQuantityText", &BoostTile::_itemQuantityText);
    schema.Required("unlockLevelText", &BoostTile::_unlockLevelText);
}

BoostType BoostTile::GetBoostType(std::string_view itemId) {
    static const std::array<std::pair<std::string_view, BoostType>, 4> types{{
        {"Boost_BurnProofer", BoostType::BurnProofer},
        {"Boost_InstaCook", BoostType::InstaCook},
        {"Boost_PriceDoubler", BoostType::PriceDoubler},
        {"Boost_TimeFreeze", BoostType::TimeFreeze},
    }};
    const auto found = std::ranges::find(types, itemId, &std::pair<std::string_view, BoostType>::first);
    // An id outside the table gives Unknown rather than an error.
    return found == types.end() ? BoostType::Unknown : found->second;
}

int BoostTile::Quantity() const {
    return _inventoryItem ? _inventoryItem->Quantity : 0;
}

bool BoostTile::OpenStore() {
    if (!StoreMenu::IsAvailable()) {
        return false;
    }
    StoreMenu::Show(StoreMenu::Category::Premium);
    return true;
}

void BoostTile::ShowStock() {
    // This only ever hides the quantity holder, and SetSelected shows it again for an unselected
    // tile. ShowStock therefore has to follow SetSelected, or the holder would reappear beside the
    // badge.
    const bool buyMore = Quantity() == 0 && StoreMenu::IsAvailable() && !IsSelected();
    _getMoreItemRoot->SetActive(buyMore);
    if (buyMore) {
        _quantityHolderRoot->SetActive(false);
    }
}

void BoostTile::Refresh() {
    _boostType = GetBoostType(_itemId);
    _inventoryItem = Profile::Instance()->GetInventoryItem(_itemId);
    const StoreItem* storeItem = StoreItemRepo::Instance()->GetStoreItem(_itemId);
    _minLevel = storeItem ? storeItem->MinLevel : 0;

    // Both sides are level indexes counted from zero, while the text counts from one: with a
    // minimum of 4, index 3 is locked and the label says 5.
    _locked = Profile::Instance()->LevelIndex() < _minLevel;
    _lockedRoot->SetActive(_locked);
    _unlockedRoot->SetActive(!_locked);
    if (_locked) {
        _unlockLevelText->SetText(Utils::Localize("UpgradeUnlockAtLevel", {std::to_string(_minLevel + 1)}));
    }
}

void BoostTile::SetSelected(bool selected) {
    _selected = selected;
    _quantityHolderRoot->SetActive(!selected);
    _itemQuantityText->SetText(fmt::format("x{}", Quantity()));
    _usedItemRoot->SetActive(selected);
}
