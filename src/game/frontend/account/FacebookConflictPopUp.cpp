/*
 * Puts the two profiles side by side and turns the player's choice into one of three callbacks.
 * `Show` stores the callbacks and fills both views, and the three buttons all go through `Answer`.
 * `_allowInput` is switched on for each showing and off by the first answer, so later taps do
 * nothing.
 */
#include "game/frontend/account/FacebookConflictPopUp.h"

#include "engine/scene/Schema.h"
#include "game/frontend/account/FacebookConflictProfileView.h"
#include "game/services/backend/PlayFabPlugin.h"

REGISTER_COMPONENT(FacebookConflictPopUp);

void FacebookConflictPopUp::Describe(Schema<FacebookConflictPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("currentGameView", &FacebookConflictPopUp::_currentGameView);
    schema.Required("facebookGameView", &FacebookConflictPopUp::_facebookGameView);
    schema.Handler("SelectCurrentProfileButton", &FacebookConflictPopUp::SelectCurrentProfileButton);
    schema.Handler("SelectFacebookProfileButton", &FacebookConflictPopUp::SelectFacebookProfileButton);
    schema.Handler("SelectCloseButton", &FacebookConflictPopUp::SelectCloseButton);
}

void FacebookConflictPopUp::Show(const GetProfileConflictInfoResult& conflict, Callback<> doNothingCallback,
                                 Callback<> keepDeviceProfileCallback, Callback<> keepFacebookProfileCallback) {
    // Everything is captured by copy, the conflict included, so the setup does not depend on the
    // caller's objects staying alive.
    Open([conflict, doNothingCallback, keepDeviceProfileCallback,
          keepFacebookProfileCallback](FacebookConflictPopUp& popUp) {
        popUp._doNothingCallback = doNothingCallback;
        popUp._keepDeviceProfileCallback = keepDeviceProfileCallback;
        popUp._keepFacebookProfileCallback = keepFacebookProfileCallback;
        popUp.Fill(conflict);
    });
}

void FacebookConflictPopUp::Fill(const GetProfileConflictInfoResult& conflict) {
    _allowInput = true;
    _currentGameView->Setup(conflict.CurrentProfileInfo);
    _facebookGameView->Setup(conflict.FacebookProfileInfo);
}

void FacebookConflictPopUp::SelectCurrentProfileButton() {
    Answer(_keepDeviceProfileCallback);
}

void FacebookConflictPopUp::SelectFacebookProfileButton() {
    Answer(_keepFacebookProfileCallback);
}

void FacebookConflictPopUp::SelectCloseButton() {
    Answer(_doNothingCallback);
}

// Taken by value on purpose: the buttons pass in one of the members that are emptied below, and a
// reference would be empty by the time it is called.
void FacebookConflictPopUp::Answer(Callback<> callback) {
    if (!std::exchange(_allowInput, false)) {
        return;
    }
    // All three are dropped before the call, so the pop-up holds on to none of them once it has
    // its answer.
    _doNothingCallback = {};
    _keepDeviceProfileCallback = {};
    _keepFacebookProfileCallback = {};
    callback();
    Hide();
}
