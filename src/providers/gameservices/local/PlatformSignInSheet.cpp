/*
 * Fills the sign-in sheet with the catalog's texts and turns a button, a tap or the Escape key
 * into one answer. SignIn, Cancel and OnUpdate all end in Answer, which calls back the listener
 * that Open stored, so Open must come first.
 */
#include "providers/gameservices/local/PlatformSignInSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "providers/gameservices/local/GameServicesCatalog.h"

REGISTER_COMPONENT(PlatformSignInSheet);

void PlatformSignInSheet::Describe(Schema<PlatformSignInSheet>& schema) {
    schema.Required("title", &PlatformSignInSheet::_title);
    schema.Required("message", &PlatformSignInSheet::_message);
    schema.Required("signInLabel", &PlatformSignInSheet::_signInLabel);
    schema.Required("cancelLabel", &PlatformSignInSheet::_cancelLabel);
    schema.Handler("SignIn", &PlatformSignInSheet::SignIn);
    schema.Handler("Cancel", &PlatformSignInSheet::Cancel);
}

void PlatformSignInSheet::Open(const GameServicesCatalog& catalog, Callback<bool> onAnswer) {
    _onAnswer = std::move(onAnswer);
    _title->SetText(catalog.Text("SignIn_Title"));
    _message->SetText(catalog.Text("SignIn_Message"));
    _signInLabel->SetText(catalog.Text("SignIn_Accept"));
    _cancelLabel->SetText(catalog.Text("SignIn_Cancel"));
    Input::ClaimKeys(*this);
}

void PlatformSignInSheet::OnUpdate() {
    if (Input::WasKeyPressedFor(*this, Key::Escape)) {
        Cancel();
    }
}

void PlatformSignInSheet::OnDestroy() {
    // Also covers a sheet that is destroyed before any answer; its listener then hears nothing
    // from here.
    Input::ReleaseKeys(*this);
}

void PlatformSignInSheet::Answer(bool signedIn) {
    // A tap and the back key in one frame would otherwise answer twice.
    if (std::exchange(_answered, true)) {
        return;
    }
    Input::ReleaseKeys(*this);
    // The listener is copied out and called last, so nothing of this sheet is touched after it has
    // run.
    const Callback<bool> onAnswer = _onAnswer;
    GetObject().Destroy();
    onAnswer(signedIn);
}
