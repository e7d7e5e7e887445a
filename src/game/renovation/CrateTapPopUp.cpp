/*
 * Fills a pop-up with the player's progress text and passes the seasonal event's id to the toggle
 * that dresses it; both strings are moved into the callback given to Open, so the caller need not
 * keep them alive.
 */
#include "game/renovation/CrateTapPopUp.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/events/seasonal/SeasonalEventHierarchyToggle.h"

REGISTER_COMPONENT(CrateTapPopUp);

void CrateTapPopUp::Describe(Schema<CrateTapPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("letterAmountText", &CrateTapPopUp::_letterAmountText);
    schema.Required("seasonalItems", &CrateTapPopUp::_seasonalItems);
    schema.Handler("SelectOkButton", &CrateTapPopUp::SelectOkButton);
}

void CrateTapPopUp::Show(std::string progress, std::string seasonalEventId) {
    Open([progress = std::move(progress), seasonalEventId = std::move(seasonalEventId)](CrateTapPopUp& menu) {
        menu._letterAmountText->SetText(progress);
        menu._seasonalItems->Show(seasonalEventId);
    });
}
