/*
 * Registers a menu that adds no fields of its own and ignores back presses while hiding.
 */
#include "game/frontend/account/MansionHelpPopup.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(MansionHelpPopup);

void MansionHelpPopup::Describe(Schema<MansionHelpPopup>& schema) {
    schema.Inherit<MenuBase>();
}

void MansionHelpPopup::OnBackPressed() {
    if (!IsHiding()) {
        Hide();
    }
}
