/*
 * Sends a press to the controller, which answers by calling `SetActive` on each tab in its list.
 * `Activate` changes nothing on screen by itself.
 */
#include "game/foundation/widgets/UI_Tab.h"

#include "engine/scene/Schema.h"
#include "game/foundation/widgets/UI_TabController.h"

REGISTER_COMPONENT(UI_Tab);

void UI_Tab::Describe(Schema<UI_Tab>& schema) {
    schema.Required("activeTab", &UI_Tab::_activeTab);
    schema.Required("inactiveTab", &UI_Tab::_inactiveTab);
    schema.Required("tabContent", &UI_Tab::_tabContent);
    schema.Required("tabController", &UI_Tab::_tabController);
    schema.Handler("Activate", &UI_Tab::Activate);
}

void UI_Tab::Activate() {
    _tabController->SelectTab(this);
}

// The two looks always get opposite states, and the page follows the active one.
void UI_Tab::SetActive(bool active) {
    _activeTab->SetActive(active);
    _inactiveTab->SetActive(!active);
    _tabContent->SetActive(active);
}
