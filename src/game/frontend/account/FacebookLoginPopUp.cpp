/*
 * Offers the login and reports the choice through one of two callbacks, which `Show` stores anew
 * each time. Both buttons go through `Answer`, where `_allowInput` lets only the first tap count.
 */
#include "game/frontend/account/FacebookLoginPopUp.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FacebookLoginPopUp);

void FacebookLoginPopUp::Describe(Schema<FacebookLoginPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("SelectLoginButton", &FacebookLoginPopUp::SelectLoginButton);
    schema.Handler("SelectCloseButton", &FacebookLoginPopUp::SelectCloseButton);
}

void FacebookLoginPopUp::Show(Callback<> loginCallback, Callback<> popupDismissedCallback) {
    Open([loginCallback, popupDismissedCallback](FacebookLoginPopUp& popUp) {
        popUp._loginCallback = loginCallback;
        popUp._popupDismissedCallback = popupDismissedCallback;
        popUp._allowInput = true;
    });
}

void FacebookLoginPopUp::SelectLoginButton() {
    Answer(_loginCallback);
}

void FacebookLoginPopUp::SelectCloseButton() {
    Answer(_popupDismissedCallback);
}

// The callback must come by value, since the members it is copied from are cleared before it is
// called.
void FacebookLoginPopUp::Answer(Callback<> callback) {
    if (!std::exchange(_allowInput, false)) {
        return;
    }
    _loginCallback = {};
    _popupDismissedCallback = {};
    callback();
    Hide();
}
