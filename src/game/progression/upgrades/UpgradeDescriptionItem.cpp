/*
 * Writes an upgrade figure's old and new amounts into two labels and can hide the figure when the
 * upgrade leaves it alone.
 */
#include "game/progression/upgrades/UpgradeDescriptionItem.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"

REGISTER_COMPONENT(UpgradeDescriptionItem);

void UpgradeDescriptionItem::Describe(Schema<UpgradeDescriptionItem>& schema) {
    schema.Required("beforeAmountText", &UpgradeDescriptionItem::_beforeAmountText);
    schema.Required("afterAmountText", &UpgradeDescriptionItem::_afterAmountText);
}

void UpgradeDescriptionItem::SetAmounts(int before, int after) {
    _beforeAmountText->SetText(std::to_string(before));
    _afterAmountText->SetText(std::to_string(after));
}

void UpgradeDescriptionItem::ShowChange(int before, int after) {
    SetAmounts(before, after);
    // Sets the state both ways, so a figure hidden for equal amounts, such as 3 and 3, comes back
    // when a later call brings 3 and 4.
    GetObject().SetActive(before != after);
}
