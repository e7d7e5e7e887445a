#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Label;
struct GameServicesCatalog;

/// The platform's own sheet that asks the player to sign in, over everything of the game. It answers once: signed in,
/// or not when the player turns it down, taps beside it or presses back. gameservices/SignInSheet.
class PlatformSignInSheet final : public Component {
public:
    static constexpr const char* TemplateName = "gameservices/SignInSheet";

    static void Describe(Schema<PlatformSignInSheet>& schema);

    void Open(const GameServicesCatalog& catalog, Callback<bool> onAnswer);
    void SignIn() { Answer(true); }
    void Cancel() { Answer(false); }

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Answer(bool signedIn);

    Ref<Label> _title;
    Ref<Label> _message;
    Ref<Label> _signInLabel;
    Ref<Label> _cancelLabel;

    Callback<bool> _onAnswer;
    bool _answered = false;
};
