#pragma once

#include "game/foundation/menus/Menu.h"

#include <string>

class Label;
class SeasonalEventHierarchyToggle;

/// Says how far the player is from opening a crate that cannot be opened yet.
class CrateTapPopUp final : public Menu<CrateTapPopUp> {
public:
    static void Describe(Schema<CrateTapPopUp>& schema);

    /// `seasonalEventId` picks the look of that seasonal event; empty for none.
    static void Show(std::string progress, std::string seasonalEventId);

    void SelectOkButton() { Hide(); }
    void OnBackPressed() override { Hide(); }

private:
    Ref<Label> _letterAmountText;
    Ref<SeasonalEventHierarchyToggle> _seasonalItems;
};
