#pragma once

#include "engine/assets/Assets.h"

#include <string>

class Sprite;

/// How many of one item the player holds, as the back end last said.
struct InventoryItem {
    std::string Id;
    /// The back end's name for the stack; empty for an item that the player has never held.
    std::string ItemInstanceId;
    std::string Name;
    std::string Description;
    /// -1 when the back end does not count its uses.
    int Quantity = 0;
    Asset<::Sprite> Sprite;
};
