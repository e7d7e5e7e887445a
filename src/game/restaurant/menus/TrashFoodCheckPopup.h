#pragma once

class DishAssemblerSlot;

/// Asks whether a plate should really go in the bin. It does not open yet, so the plate stays.
class TrashFoodCheckPopup {
public:
    static void Show(DishAssemblerSlot& /*slot*/) {}
};
