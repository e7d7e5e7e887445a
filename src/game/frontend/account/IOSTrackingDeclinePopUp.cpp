/*
 * Keeps the caller's callback for a showing and makes sure that a repeated decline has no effect.
 * `Show` resets the flag, so the pop-up can be used again.
 */
#include "game/frontend/account/IOSTrackingDeclinePopUp.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(IOSTrackingDeclinePopUp);

void IOSTrackingDeclinePopUp::Describe(Schema<IOSTrackingDeclinePopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("SelectDecline", &IOSTrackingDeclinePopUp::SelectDecline);
    schema.Handler("SelectAccept", &IOSTrackingDeclinePopUp::SelectAccept);
}

void IOSTrackingDeclinePopUp::Show(Callback<bool> callback) {
    Open([callback](IOSTrackingDeclinePopUp& popUp) {
        popUp._callback = callback;
        popUp._isProcessingSelection = false;
    });
}

void IOSTrackingDeclinePopUp::SelectDecline() {
    // The first tap finds false and hides the pop-up; the next finds true and stops.
    if (std::exchange(_isProcessingSelection, true)) {
        return;
    }
    Hide();
}
