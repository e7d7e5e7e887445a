/*
 * Opens one tab by telling every tab in the list whether it is the selected one.
 */
#include "game/foundation/widgets/UI_TabController.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(UI_TabController);

void UI_TabController::Describe(Schema<UI_TabController>& schema) {
    schema.Required("tabs", &UI_TabController::_tabs);
    schema.Required("defaultTab", &UI_TabController::_defaultTab);
    schema.Handler("OnEnabled", &UI_TabController::OnEnabled);
}

// A tab that is not in `_tabs` matches none of them, so all would close.
void UI_TabController::SelectTab(Ref<UI_Tab> selected) {
    for (const Ref<UI_Tab>& tab : _tabs) {
        tab->SetActive(tab == selected);
    }
}
