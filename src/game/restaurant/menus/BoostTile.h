#pragma once

#include "engine/scene/Component.h"
#include "game/restaurant/level/BoostType.h"

class Label;
struct InventoryItem;

/// A boost that the player may take for a level, as the start and pause menus show it: locked below the level that
/// unlocks it, otherwise with how many the player holds and whether it is chosen.
class BoostTile : public Component {
public:
    static void Describe(Schema<BoostTile>& schema);

    /// Unknown for an item that is none of the four level boosts.
    static BoostType GetBoostType(std::string_view itemId);

    const std::string& ItemId() const { return _itemId; }
    BoostType GetBoostType() const { return _boostType; }
    /// Null for an item that the player's save does not know.
    InventoryItem* GetInventoryItem() const { return _inventoryItem; }
    int Quantity() const;
    bool IsLocked() const { return _locked; }
    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);

    /// The level index from which it can be taken.
    int MinLevel() const { return _minLevel; }

protected:
    /// Reads the item again, and shows the tile locked or unlocked.
    void Refresh();
    /// With none left, the badge that leads to the store, while there is one.
    void ShowStock();
    /// Opens the store for more; false when there is none to open.
    static bool OpenStore();

private:
    std::string _itemId;
    Ref<Object> _lockedRoot;
    Ref<Object> _unlockedRoot;
    Ref<Object> _quantityHolderRoot;
    Ref<Object> _usedItemRoot;
    Ref<Object> _getMoreItemRoot;
    Ref<Label> _itemQuantityText;
    Ref<Label> _unlockLevelText;

    BoostType _boostType = BoostType::Unknown;
    InventoryItem* _inventoryItem = nullptr;
    bool _locked = false;
    bool _selected = false;
    int _minLevel = 0;
};
