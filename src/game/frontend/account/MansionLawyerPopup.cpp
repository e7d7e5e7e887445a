/*
 * Registers a menu with only the inherited fields, whose back press hides it unless it is already
 * hiding.
 */
#include "game/frontend/account/MansionLawyerPopup.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(MansionLawyerPopup);

void MansionLawyerPopup::Describe(Schema<MansionLawyerPopup>& schema) {
    schema.Inherit<MenuBase>();
}

void MansionLawyerPopup::OnBackPressed() {
    if (!IsHiding()) {
        Hide();
    }
}
