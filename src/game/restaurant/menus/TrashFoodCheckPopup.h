#pragma once

#include "engine/core/Callback.h"
#include "game/foundation/menus/Menu.h"

class Label;

/// Asks, the first time in a run that a plate is tapped twice, whether its food should really go in the bin.
class TrashFoodCheckPopup final : public Menu<TrashFoodCheckPopup> {
public:
    static void Describe(Schema<TrashFoodCheckPopup>& schema);

    /// For a plate: anything that can throw its dish away.
    template <class Slot>
    static void Show(Slot& slot) {
        Show(Callback<>{&slot, &Slot::TrashDish});
    }
    static void Show(Callback<> trashDish);

    void SelectYesButton();
    void SelectNoButton() { OnBackPressed(); }
    void OnBackPressed() override;
    void AnimMoveOutHandler() override;

private:
    void Setup(Callback<> trashDish);

    Ref<Label> _titleText;
    Ref<Label> _descText;
    Callback<> _slot;
};
