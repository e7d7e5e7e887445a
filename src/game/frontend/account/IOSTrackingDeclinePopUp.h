#pragma once

#include "engine/core/Callback.h"
#include "game/foundation/menus/Menu.h"

/// Tells a player who declined to be followed what they give up, and lets them go. Only a platform that asks that
/// permission has it show.
class IOSTrackingDeclinePopUp final : public Menu<IOSTrackingDeclinePopUp> {
public:
    static void Describe(Schema<IOSTrackingDeclinePopUp>& schema);

    /// The callback is kept for the platform's answer, which here never comes.
    static void Show(Callback<bool> callback);

    void OnBackPressed() override { SelectDecline(); }

private:
    void SelectDecline();
    void SelectAccept() {}

    Callback<bool> _callback;
    bool _isProcessingSelection = false;
};
