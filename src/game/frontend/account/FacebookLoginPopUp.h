#pragma once

#include "engine/core/Callback.h"
#include "game/foundation/menus/Menu.h"

/// Says what logging in brings, the profile kept on any device, before the social login's own sheet opens. Each
/// showing ends in exactly one of its two answers: log in, or dismissed.
class FacebookLoginPopUp final : public Menu<FacebookLoginPopUp> {
public:
    static void Describe(Schema<FacebookLoginPopUp>& schema);

    static void Show(Callback<> loginCallback, Callback<> popupDismissedCallback);

    /// As the close button: a flow waiting for an answer must hear one, however the pop-up goes.
    void OnBackPressed() override { SelectCloseButton(); }

private:
    void SelectLoginButton();
    void SelectCloseButton();
    void Answer(Callback<> callback);

    bool _allowInput = false;
    Callback<> _loginCallback;
    Callback<> _popupDismissedCallback;
};
